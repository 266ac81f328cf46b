# Each folder is one library, and its USES are the arrows of docs/architecture.md. A wrong include still
# compiles and links, since every library finds every header: scripts/arrows, which ./check runs, reads
# the arrows from these USES and refuses it.

# kesta_library(<name> [USES <library>...]): every source in and below this folder but the main files.
function(kesta_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# Every program that is installed.
add_custom_target(programs)

# kesta_program(<name> <main file> <library>): a program of the suite, built into bin/ and installed
# into the root directory.
function(kesta_program name main library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(programs ${name})
    install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()

# kesta_tests(<folder> USES <library>... [RUNS <target>...]): every source in and below tests/<folder>,
# as the program <folder>_tests. RUNS names what must be built before these tests can run.
function(kesta_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;RUNS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${arg_USES} test_support GTest::gmock_main)
    if(arg_RUNS)
        add_dependencies(${folder}_tests ${arg_RUNS})
    endif()
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
