# How a module is linked so that loading it costs little more than loading an empty library. The
# loader binds every symbol at load (RTLD_NOW), so what a load costs is mapping the image and
# resolving what it imports.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" ZRK_LINKER_PACKS_RELATIVE_RELOCS)
check_linker_flag(CXX "LINKER:--dynamic-list-cpp-new" ZRK_LINKER_HAS_CPP_NEW_DYNAMIC_LIST)

function(zrk_module_link_options target)
  # The module's references to its own functions and data, its vtables' and typeinfo's among
  # them, are bound when it is linked: nothing interposes them, so loading it looks up only what
  # it imports. Only the C++ allocation functions, which a program may replace for the whole
  # process, stay open to interposition. Unlike -Bsymbolic this leaves the library without
  # DT_SYMBOLIC, which would make the loader search the module itself first for every import.
  if(ZRK_LINKER_HAS_CPP_NEW_DYNAMIC_LIST)
    target_link_options(${target} PRIVATE "LINKER:--dynamic-list-cpp-new")
  else()
    target_link_options(${target} PRIVATE "LINKER:-Bsymbolic-functions")
  endif()
  # One loadable segment for the headers, code and constants instead of three: every segment is
  # a mapping the loader makes and the unload removes, which costs more than the image's
  # relocations. The constants become executable with the code, as in libraries linked before
  # code was kept apart.
  target_link_options(${target} PRIVATE "LINKER:-z,noseparate-code")
  # Relative relocations as a bitmap the loader walks instead of one entry each.
  if(ZRK_LINKER_PACKS_RELATIVE_RELOCS)
    target_link_options(${target} PRIVATE "LINKER:-z,pack-relative-relocs")
  endif()
endfunction()
