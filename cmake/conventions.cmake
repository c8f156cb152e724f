# The language, warnings and output folder that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs find their resources beside themselves, so they all live in one folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
add_compile_options(-Wno-missing-field-initializers) # Tables leave out the fields that keep their defaults.
add_compile_options(-ffp-contract=off) # A replay must give the same shots on every processor.

if(ZINGBOLT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # Every program of this build gets the sanitizers' defaults that sanitizer_defaults.cpp gives: as objects of their
    # own, for a member of a static library that nothing calls would be left out of the link.
    add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
    link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitizer_defaults>")
endif()

# Sets <variable> to every .cpp file below <folder>, apart from a program's main.cpp.
function(glob_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Adds the current folder as a static library, without the subfolders given after its name.
function(add_folder_library name)
    glob_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(subfolder ${ARGN})
        list(FILTER sources EXCLUDE REGEX "/${name}/${subfolder}/")
    endforeach()
    add_library(${name} STATIC ${sources})
endfunction()
