# Read by cpack before it packs. Every time in the packages, of the files and of the archives that hold them, is
# SOURCE_DATE_EPOCH: when that is not set, the time of the last commit, or of the changelog in a tree without one.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_PELLAMOR_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR NOT epoch MATCHES "^[0-9]+$")
        file(TIMESTAMP "${CPACK_PELLAMOR_SOURCE_DIR}/docs/changelog" epoch "%s" UTC)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
