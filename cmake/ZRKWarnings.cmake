add_library(zrk_warnings INTERFACE)
target_compile_options(zrk_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
