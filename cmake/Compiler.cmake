if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Kind of build" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
# Off by default: a compiler newer than the ones ./check builds with may warn where they do not, and a
# maintainer's first build should not stop there.
if(KESTA_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
# A switch over a choice names each of its values, so that a new value stops the build wherever it is not
# handled yet, with or without the option above.
add_compile_options(-Werror=switch)
# Designated initialisers leave out the members whose defaults are right.
add_compile_options(-Wno-missing-field-initializers)
# A result must not depend on whether the processor can fuse a multiplication with an addition.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 sees overlapping copies in `"text" + std::string` where there are none.
    add_compile_options(-Wno-restrict)
endif()

if(KESTA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    # Line tables are all that a sanitizer's report needs, and they build much faster.
    set(CMAKE_CXX_FLAGS_DEBUG -g1)
else()
    # An Execute starts four programs, and loading the shared C++ library would be half of each start.
    include(CheckLinkerFlag)
    check_linker_flag(CXX -static-libstdc++ HAS_STATIC_CXX_LIBRARY)
    if(HAS_STATIC_CXX_LIBRARY)
        add_link_options(-static-libstdc++ -static-libgcc LINKER:--gc-sections)
    endif()
endif()

if(KESTA_FUZZ)
    # Most targets damage a valid file, so what the code compares is not in their input: tracing it only costs.
    add_compile_options(-O1 -fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()
