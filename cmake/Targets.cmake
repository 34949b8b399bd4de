# A folder is a target: these functions take every source file that lies directly in the folders named.

function(sources_in result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PATTERNS")
    set(globs)
    foreach(folder IN LISTS arg_FOLDERS)
        list(TRANSFORM arg_PATTERNS PREPEND ${folder}/ OUTPUT_VARIABLE patterns)
        list(APPEND globs ${patterns})
    endforeach()
    file(GLOB found CONFIGURE_DEPENDS ${globs})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# add_room(NAME FOLDERS ... USES ...): a static library, and the rooms below it that it may include.
function(add_room name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    sources_in(sources FOLDERS ${arg_FOLDERS} PATTERNS *.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# add_plugin(NAME DESCRIPTION text SOURCES ... RESOURCES folder ... USES ...): a DLL that ships, built into the dist folder.
function(add_plugin name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "SOURCES;RESOURCES;USES")
    sources_in(resources FOLDERS ${arg_RESOURCES} PATTERNS *.rc)
    sources_in(pictures FOLDERS ${arg_RESOURCES} PATTERNS *.bmp)
    set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS "${pictures}")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.rc.in ${name}Version.rc @ONLY)
    add_library(${name} MODULE ${arg_SOURCES} ${resources} ${CMAKE_CURRENT_BINARY_DIR}/${name}Version.rc)
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${TROLVANE_DIST})
    target_link_libraries(${name} PRIVATE ${arg_USES} platform_win32 dll_runtime)
    target_link_options(${name} PRIVATE -s LINKER:--gc-sections,--enable-stdcall-fixup,--no-insert-timestamp)
    add_dependencies(dist ${name})
endfunction()

# add_tests(NAME FOLDERS ... USES ... [PROPERTIES ...]): a GoogleTest program. CTest gives each test its own process.
function(add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;PROPERTIES")
    sources_in(sources FOLDERS ${arg_FOLDERS} PATTERNS *.cpp)
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE -O0) # tests spend their time compiling, not running
    target_link_libraries(${name} PRIVATE ${arg_USES} test_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
        PROPERTIES ${arg_PROPERTIES})
endfunction()

# add_help(NAME): the help file that the plug-in's page opens, compiled from docs/help/ into the dist folder.
function(add_help name)
    set(sources ${PROJECT_SOURCE_DIR}/docs/help/Common.but ${PROJECT_SOURCE_DIR}/docs/help/${name}.but)
    add_custom_command(OUTPUT ${TROLVANE_DIST}/${name}.chm
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TROLVANE_DIST}
        COMMAND halibut --chm=${TROLVANE_DIST}/${name}.chm ${sources}
        DEPENDS ${sources})
    add_custom_target(${name}_help DEPENDS ${TROLVANE_DIST}/${name}.chm)
    add_dependencies(dist ${name}_help)
endfunction()
