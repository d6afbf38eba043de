# The warnings every target of ours is built with; ZRK_WERROR makes them errors.

add_library(zrk_warnings INTERFACE)
target_compile_options(zrk_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${ZRK_WERROR}>:-Werror>)

# The three libraries are also held to the conversions, shadowing and class-design warnings:
# they are what modules and hosts build on. The tests are not, as GoogleTest's name generators
# all shadow the parameter its instantiation macro declares.
add_library(zrk_strict_warnings INTERFACE)
target_compile_options(zrk_strict_warnings INTERFACE -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual)
target_link_libraries(zrk_strict_warnings INTERFACE zrk_warnings)
