# The warnings every target of ours is built with. CI turns them into errors (ZRK_WERROR), so a
# warning never lands; a developer's build only shows them, so that work in progress still runs.
option(ZRK_WERROR "Treat compiler warnings as errors" OFF)

add_library(zrk_warnings INTERFACE)
target_compile_options(zrk_warnings INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${ZRK_WERROR}>:-Werror>)
