# Writes the desktop entry and the AppStream metainfo from their templates, with the game's own translations of its
# name, kind and summary. Run as a script: cmake -DLANGUAGES=… -DSOURCE=… -DOUTPUT=… -P DesktopFiles.cmake

# The languages' files by the locales that the desktop names them with.
set(locales
    "English=" "Spanish=es" "French=fr" "Portuguese=pt" "German=de" "Russian=ru" "Swedish=sv" "Italian=it"
    "Norwegian=nb" "Finnish=fi" "Dutch=nl" "Turkish=tr" "Vietnamese=vi" "Korean=ko" "Japanese=ja" "Chinese=zh_CN"
    "Chinese (Traditional)=zh_TW")

function(read_term file term variable)
    file(STRINGS "${file}" lines ENCODING UTF-8 REGEX "^${term} = ")
    if(NOT lines)
        message(FATAL_ERROR "${file} has no ${term}")
    endif()
    list(GET lines 0 line)
    string(REGEX REPLACE "^${term} = " "" value "${line}")
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

function(xml_text text variable)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

foreach(key NAME GENERIC_NAME COMMENT KEYWORDS SUMMARIES)
    set(${key} "")
endforeach()
foreach(entry IN LISTS locales)
    string(REGEX MATCH "^[^=]*" language "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" locale "${entry}")
    set(file "${LANGUAGES}/${language}.txt")
    set(suffix "")
    set(attribute "")
    if(locale)
        set(suffix "[${locale}]")
        set(attribute " xml:lang=\"${locale}\"")
    endif()
    read_term("${file}" "BundleDisplayName" name)
    read_term("${file}" "Tagline" kind)
    read_term("${file}" "DesktopComment" comment)
    read_term("${file}" "DesktopKeywords" keywords)
    string(APPEND NAME "Name${suffix}=${name}\n")
    string(APPEND GENERIC_NAME "GenericName${suffix}=${kind}\n")
    string(APPEND COMMENT "Comment${suffix}=${comment}\n")
    string(APPEND KEYWORDS "Keywords${suffix}=${keywords}\n")
    xml_text("${comment}" summary)
    string(APPEND SUMMARIES "  <summary${attribute}>${summary}</summary>\n")
endforeach()
foreach(key NAME GENERIC_NAME COMMENT KEYWORDS SUMMARIES)
    string(REGEX REPLACE "\n$" "" ${key} "${${key}}")
endforeach()

configure_file("${SOURCE}/pellamor.desktop.in" "${OUTPUT}/pellamor.desktop" @ONLY)
configure_file("${SOURCE}/example.pellamor.Pellamor.metainfo.xml.in" "${OUTPUT}/example.pellamor.Pellamor.metainfo.xml" @ONLY)
