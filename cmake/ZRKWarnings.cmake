# The warnings every target of ours is built with: the common set, the conversions, shadowing and
# the class-design warnings. ZRK_WERROR makes them errors. (A parameterised test's name generator
# must not call its parameter `info`: GoogleTest's macro declares one of that name around it.)

add_library(zrk_warnings INTERFACE)
target_compile_options(zrk_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual $<$<BOOL:${ZRK_WERROR}>:-Werror>)
