// Node 20 has no navigator, from which Qt for the web reads the user's languages.
globalThis.navigator ??= { languages: ['en-US'] };
