# Run first by the install, with `built` the files and folders that it copies: refuses when any is missing.
set(missing)
foreach(file IN LISTS built)
    if(NOT EXISTS "${file}")
        list(APPEND missing "${file}")
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "Nothing was installed, as these are not built:\n  ${missing}\n"
        "Build the targets pellamor, content and desktop-files first, as ./run.sh does.")
endif()
