# Fails when a source of the core library includes a header of a widget, GUI, web engine or
# printing module, or a header of the ui library. Core code must build against QtCore and
# QtNetwork only, so that its tests run without a window.
#
#   cmake -DINPUT=<file> -P lint_core_includes.cmake
#
# INPUT sets CORE_SOURCES and UI_SOURCES (absolute paths), SOURCE_ROOT (only core files under
# it are read; generated files are not ours) and FORBIDDEN_DIRS (the include folders of the
# forbidden Qt modules, whose file names are the headers that may not appear).

include(${INPUT})

set(forbidden_headers)
foreach(dir ${FORBIDDEN_DIRS})
    file(GLOB headers RELATIVE ${dir} ${dir}/*)
    list(APPEND forbidden_headers ${headers})
endforeach()
if(NOT forbidden_headers)
    message(FATAL_ERROR "No headers found in the forbidden module folders: ${FORBIDDEN_DIRS}")
endif()

set(ui_headers)
foreach(source ${UI_SOURCES})
    get_filename_component(source ${source} ABSOLUTE)
    list(APPEND ui_headers ${source})
endforeach()

set(module_pattern "^(QtGui|QtWidgets|QtWebEngine[A-Za-z]*|QtPrintSupport|QtOpenGL[A-Za-z]*)(/|$)")
set(count 0)
foreach(source ${CORE_SOURCES})
    get_filename_component(source ${source} ABSOLUTE)
    string(FIND "${source}" "${SOURCE_ROOT}/" at)
    if(NOT at EQUAL 0 OR NOT EXISTS ${source})
        continue()
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" header
                             "${line}")
        set(why "")
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"")
            get_filename_component(from_root ${SOURCE_ROOT}/${header} ABSOLUTE)
            get_filename_component(from_folder ${folder}/${header} ABSOLUTE)
            list(FIND ui_headers ${from_root} in_root)
            list(FIND ui_headers ${from_folder} in_folder)
            if(in_root GREATER -1 OR in_folder GREATER -1)
                set(why "a header of the ui library")
            endif()
        elseif(header MATCHES "${module_pattern}" OR header MATCHES "^QWebEngine")
            set(why "a header of a module the core may not use")
        else()
            list(FIND forbidden_headers ${header} found)
            if(found GREATER -1)
                set(why "a header of a module the core may not use")
            endif()
        endif()
        if(why)
            message("${source}: ${line} -- ${why}")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
endforeach()

if(count GREATER 0)
    message(FATAL_ERROR "${count} forbidden include(s) in core sources")
endif()
