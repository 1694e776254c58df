# Fails when a source under src/ includes a header of a folder above its own floor. Folders sit on
# floors so that includes only point down: base, then colours, then web and portfolio (not each
# other), then the features, then app. A feature folder includes another feature only where it
# builds on it; nothing includes app. A folder on no floor is itself a fault, so a new folder is
# placed here before it is used.
#
#   cmake -DSOURCE_ROOT=<src folder> -P lint_floors.cmake
#
# Files directly in SOURCE_ROOT (the entry procedure) are on the app floor.

cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/includelines.cmake)

# What each folder may include besides itself.
set(below_base "")
set(below_colours base)
set(below_web base colours)
set(below_portfolio base colours)
set(below_links base colours web portfolio)
set(below_menus base colours web portfolio links)
set(below_pages base colours web portfolio menus)
set(below_wizard base colours web portfolio links)
set(below_tools base colours web portfolio)
set(below_app base colours web portfolio links menus pages wizard tools)

get_filename_component(root ${SOURCE_ROOT} ABSOLUTE)

# The folder of `path` under the root, "app" for a file directly in it, empty outside it.
function(folder_of path result)
    file(RELATIVE_PATH relative ${root} ${path})
    if(relative MATCHES "^\\.\\./")
        set(${result} "" PARENT_SCOPE)
    elseif(relative MATCHES "^([^/]+)/")
        set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${result} app PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE sources ${root}/*.h ${root}/*.cpp)
foreach(source ${sources})
    folder_of(${source} own)
    get_filename_component(here ${source} DIRECTORY)
    include_lines(${source} includes)
    foreach(line ${includes})
        included_header("${line}" header quoted)
        # A quoted name is looked up beside the file first, both forms then from the root;
        # headers found nowhere under the root are not ours.
        set(candidates ${root}/${header})
        if(quoted)
            list(PREPEND candidates ${here}/${header})
        endif()
        set(target "")
        foreach(candidate ${candidates})
            get_filename_component(candidate ${candidate} ABSOLUTE)
            if(NOT target AND EXISTS ${candidate})
                folder_of(${candidate} target)
            endif()
        endforeach()
        if(NOT target OR target STREQUAL own)
            continue()
        endif()
        set(why "")
        if(NOT DEFINED below_${own})
            set(why "${own} is on no floor")
        elseif(NOT DEFINED below_${target})
            set(why "${target} is on no floor")
        elseif(NOT target IN_LIST below_${own})
            if(below_${own})
                string(REPLACE ";" ", " allowed "${below_${own}}")
                set(why "${own} may include ${allowed} only")
            else()
                set(why "${own} includes nothing of ours")
            endif()
        endif()
        if(why)
            lint_fault("${source}" "${line}" "${why}")
        endif()
    endforeach()
endforeach()

lint_verdict("include(s) against the floors")
