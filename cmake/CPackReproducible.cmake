# Read by cpack before each package: every file in it carries the release
# date, unless the caller asks for another time.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_HDDCALC_SOURCE_DATE_EPOCH}")
endif()
# A ZIP stores its files' times as local times: in UTC, whatever the time zone
# of the machine that packs it.
set(ENV{TZ} UTC)
# What cpack and the install step read of a tool's output (objdump's imports,
# dpkg-shlibdeps' dependencies) they read in English, whatever the builder's language.
set(ENV{LC_ALL} C)
