# dravimox_test(NAME SOURCES... LIBS...)
# One test binary per unit, linked against the library it tests. Tests are listed when ctest
# runs, not at build time, so the build needs no display.
function(dravimox_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT DRAVIMOX_TESTS)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
    if(NOT "${ARG_SOURCES}" MATCHES "test_main")
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen\\;DRAVIMOX_STAGE_DIR=${DRAVIMOX_STAGE_DIR}"
                   TIMEOUT 300)
endfunction()
