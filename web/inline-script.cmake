# Writes OUTPUT: the page SHELL with the windows' MARKUP in place of its @TRAINER_MARKUP@ line, the
# script SCRIPT (the presenter's JavaScript) in place of @TRAINER_SCRIPT@, its WebAssembly WASM
# (deflated, in base64) in place of @TRAINER_WASM@, the inflate INFLATE for the browsers that have
# none (fflate's, bundled) in place of @TRAINER_INFLATE@, the page's own script, its parts ROUTER
# (separated by "|") one after another, in place of @TRAINER_ROUTER@, the tab's icon ICON (a PNG in
# base64) in place of @TRAINER_ICON@, and the style sheets STYLES (separated by "|") one after
# another in place of @TRAINER_STYLE@.
file(READ ${SHELL} page)
file(READ ${MARKUP} markup)
file(READ ${SCRIPT} script)
file(READ ${WASM} wasm)
file(READ ${INFLATE} inflate)
file(READ ${ICON} icon)
# The files that `names` lists, separated by "|", read one after another into the variable `out`.
function(read_joined names out)
    string(REPLACE "|" ";" files "${names}")
    set(text "")
    foreach(file ${files})
        file(READ ${file} part)
        string(APPEND text "${part}")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
read_joined("${STYLES}" style)
read_joined("${ROUTER}" router)
# A script inside the page ends at the first "</script"; the generated ones must hold none.
foreach(generated script inflate)
    string(FIND "${${generated}}" "</script" closing)
    if(NOT closing EQUAL -1)
        string(TOUPPER ${generated} file)
        message(FATAL_ERROR "${${file}} holds \"</script\" and cannot be put inside the page")
    endif()
endforeach()
string(REPLACE "@TRAINER_STYLE@" "${style}" page "${page}")
string(REPLACE "@TRAINER_MARKUP@" "${markup}" page "${page}")
string(REPLACE "@TRAINER_ROUTER@" "${router}" page "${page}")
string(REPLACE "@TRAINER_SCRIPT@" "${script}" page "${page}")
string(REPLACE "@TRAINER_WASM@" "${wasm}" page "${page}")
string(REPLACE "@TRAINER_INFLATE@" "${inflate}" page "${page}")
string(REPLACE "@TRAINER_ICON@" "${icon}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
