# Every option of the build, in one place. The presets (CMakePresets.json) set them for the
# usual builds: default, dev, ci, sanitize and fuzz.
option(ZRK_BUILD_TESTS "Build the tests" ON)
option(ZRK_BUILD_BENCHMARKS "Build the benchmarks" ON)
# CI turns warnings into errors, so a warning never lands; a developer's build only shows them,
# so that work in progress still runs.
option(ZRK_WERROR "Treat compiler warnings as errors" OFF)
option(ZRK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZRK_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
# The window is built wherever Qt 6 is found; CI requires it.
option(ZRK_REQUIRE_WINDOW "Fail the configuration when Qt 6 is missing for zrkframe-window" OFF)
