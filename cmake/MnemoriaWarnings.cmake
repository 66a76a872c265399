# The warnings every Mnemoria target is built with, in one place. Each target of the project
# links `mnemoria_warnings` PRIVATE, so the flags reach our own sources only: a project that
# embeds Mnemoria with add_subdirectory keeps its own flags, and Qt's and GoogleTest's headers
# come in as system headers, where compilers stay quiet.
#
# -Wsign-conversion is named on its own because GCC's -Wconversion leaves it out in C++
# (Clang's includes it), so both compilers check the same.
option(MNEMORIA_WERROR "Treat compiler warnings in Mnemoria's own code as errors" OFF)

add_library(mnemoria_warnings INTERFACE)
target_compile_options(mnemoria_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion>
  $<$<AND:$<CXX_COMPILER_ID:GNU,Clang,AppleClang>,$<BOOL:${MNEMORIA_WERROR}>>:-Werror>)
