# What the tests of the checks of our own code share: a small tree of sources written afresh from
# entries "PATH|TEXT" (the text without semicolons, which would split the list), each file holding
# its text and a line end.
function(marchfeud_write_tree root)
    file(REMOVE_RECURSE "${root}")
    foreach(entry IN LISTS ARGN)
        string(FIND "${entry}" "|" bar)
        string(SUBSTRING "${entry}" 0 ${bar} path)
        math(EXPR start "${bar} + 1")
        string(SUBSTRING "${entry}" ${start} -1 text)
        file(WRITE "${root}/${path}" "${text}\n")
    endforeach()
endfunction()

# The verdict of a check's run over a tree: without an expected text the tree is sound and the check
# must pass it; with one the check must fail and say it.
function(marchfeud_expect_verdict name result output expected)
    if(NOT expected)
        if(NOT result EQUAL 0)
            message(SEND_ERROR "${name}: the check failed a sound tree:\n${output}")
        endif()
        return()
    endif()
    if(result EQUAL 0)
        message(SEND_ERROR "${name}: the check passed:\n${output}")
    endif()
    string(FIND "${output}" "${expected}" said)
    if(said EQUAL -1)
        message(SEND_ERROR "${name}: the check did not say \"${expected}\":\n${output}")
    endif()
endfunction()
