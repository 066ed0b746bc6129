# Writes OUTPUT: the page SHELL with the script SCRIPT (the presenter, its WebAssembly inside)
# in place of its @TRAINER_SCRIPT@ line.
file(READ ${SHELL} page)
file(READ ${SCRIPT} script)
# A script inside the page ends at the first "</script"; the generated one must hold none.
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${SCRIPT} holds \"</script\" and cannot be put inside the page")
endif()
string(REPLACE "@TRAINER_SCRIPT@" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
