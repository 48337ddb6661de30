option(PLINKWOOD_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(PLINKWOOD_FUZZ "Instrument for libFuzzer; needs Clang" OFF)
option(PLINKWOOD_THREAD_SANITIZE "Build with ThreadSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Options are passed as structs with designated initialisers, which leave most fields out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

# Debug information names the folder that a file was compiled in: name it relative to the source folder, so that it
# does not tell checkouts apart (ccache maps the working folder the same way before it hashes it).
set(relative_debug_paths -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)

if(PLINKWOOD_SANITIZE)
  add_compile_options(-O0 -g1 ${relative_debug_paths} -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(PLINKWOOD_SANITIZE)
  # GCC takes UBSan's own temporaries for uninitialised variables.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
elseif(NOT CMAKE_BUILD_TYPE)
  add_compile_options(-O1)
endif()

if(PLINKWOOD_THREAD_SANITIZE)
  add_compile_options(-g1 ${relative_debug_paths} -fsanitize=thread)
  add_link_options(-fsanitize=thread)
endif()

if(PLINKWOOD_FUZZ)
  add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()

# The hardening that Debian builds its own programs with: checked buffers in the C library's string and memory
# functions, a guard on the stack of functions that hold arrays, and a table of library addresses that is bound at
# start and then made read-only. The sanitizers watch memory themselves and are left without it; the checked functions
# need an optimised build.
if(NOT PLINKWOOD_SANITIZE AND NOT PLINKWOOD_THREAD_SANITIZE)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# Most of the code only states rules and builds faster at -O1; this is for the targets that crunch numbers.
function(plinkwood_optimise target)
  if(NOT PLINKWOOD_SANITIZE AND NOT CMAKE_BUILD_TYPE)
    target_compile_options(${target} PRIVATE -O2)
  endif()
endfunction()

# With the source folder as its base, ccache sees the paths below it relative to the build folder, so that a checkout
# of the same commit in another folder compiles from the same cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
