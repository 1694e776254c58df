# What the include lints share: reading the include lines of a file and reporting faults in the
# form expect_faults.cmake reads ("<file>: <line> -- <why>").

set(lint_faults 0)

# include_lines(<source> <result>): the #include lines of <source>; commented-out ones are not.
function(include_lines source result)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    set(${result} "${lines}" PARENT_SCOPE)
endfunction()

# included_header(<line> <header> <quoted>): the name an include line gives, and whether it is
# quoted (looked up beside the file first) rather than in angle brackets.
function(included_header line header quoted)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" name "${line}")
    set(${header} ${name} PARENT_SCOPE)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"")
        set(${quoted} TRUE PARENT_SCOPE)
    else()
        set(${quoted} FALSE PARENT_SCOPE)
    endif()
endfunction()

# lint_fault(<source> <line> <why>): reports one fault and counts it.
function(lint_fault source line why)
    message("${source}: ${line} -- ${why}")
    math(EXPR count "${lint_faults} + 1")
    set(lint_faults ${count} PARENT_SCOPE)
endfunction()

# lint_verdict(<what>): fails, saying how many <what> there were, when a fault was reported.
function(lint_verdict what)
    if(lint_faults GREATER 0)
        message(FATAL_ERROR "${lint_faults} ${what}")
    endif()
endfunction()
