# Writes the installed form of a manual page, compressed: the sample bank's
# directory as this installation has it.
file(READ ${IN} text)
string(REPLACE "/usr/share/vekstudy" "${DATADIR}/vekstudy" text "${text}")
file(WRITE ${OUT} "${text}")
execute_process(COMMAND gzip -9nf ${OUT} COMMAND_ERROR_IS_FATAL ANY)
