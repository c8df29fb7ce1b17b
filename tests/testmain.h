#ifndef TESTMAIN_H
#define TESTMAIN_H

#include "startup.h"
#include "testsupport.h"

// QTEST_MAIN, but with the application started as main() starts it.
#define HDDCALC_TEST_MAIN(TestObject)                  \
    int main(int argc, char *argv[])                   \
    {                                                  \
        const auto app = startApplication(argc, argv); \
        TestObject test;                               \
        QTEST_SET_MAIN_SOURCE_PATH                     \
        return runTest(test, argc, argv);              \
    }

#endif // TESTMAIN_H
