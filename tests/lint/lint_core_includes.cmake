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
include(${CMAKE_CURRENT_LIST_DIR}/includelines.cmake)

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
foreach(source ${CORE_SOURCES})
    get_filename_component(source ${source} ABSOLUTE)
    string(FIND "${source}" "${SOURCE_ROOT}/" at)
    if(NOT at EQUAL 0 OR NOT EXISTS ${source})
        continue()
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    include_lines(${source} includes)
    foreach(line ${includes})
        included_header("${line}" header quoted)
        set(why "")
        if(quoted)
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
            lint_fault("${source}" "${line}" "${why}")
        endif()
    endforeach()
endforeach()

lint_verdict("forbidden include(s) in core sources")
