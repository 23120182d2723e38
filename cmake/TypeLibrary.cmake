# Compiles the IDL into a header and a type library, and makes the target `resources` that embeds the latter.
find_program(WIDL ${TOLVAN_ARCH}-w64-mingw32-widl REQUIRED)
file(GLOB wine_library_folders /usr/lib/*/wine/*-windows)
find_path(WINE_IDL_FOLDER oaidl.idl PATHS /usr/include/wine/wine/windows /usr/include/wine/windows REQUIRED)
find_path(STDOLE_FOLDER stdole2.tlb PATHS ${wine_library_folders} REQUIRED)

set(idl ${PROJECT_SOURCE_DIR}/src/typelib/TolvanPropertyList.idl)
set(generated ${PROJECT_BINARY_DIR}/generated)
math(EXPR bits "8 * ${CMAKE_SIZEOF_VOID_P}")
set(widl ${WIDL} --win${bits} -I ${WINE_IDL_FOLDER} -L ${STDOLE_FOLDER})

configure_file(${PROJECT_SOURCE_DIR}/src/typelib/Version.h.in ${generated}/Version.h)

# A type library holds its help strings in the ANSI code page, and widl copies bytes as they stand.
# Hosts may pass any number for an enumeration, which C++ allows only if it has a fixed underlying type.
add_custom_command(
    OUTPUT ${generated}/TolvanPropertyList.h ${generated}/TolvanPropertyList.tlb
    COMMAND iconv -f UTF-8 -t CP1252 -o TolvanPropertyList.idl ${idl}
    COMMAND ${widl} -h -o TolvanPropertyList.h TolvanPropertyList.idl
    COMMAND sed -i -E "s/^(typedef enum [A-Za-z]+) [{]/\\1 : int {/" TolvanPropertyList.h
    COMMAND ${widl} -t -o TolvanPropertyList.tlb TolvanPropertyList.idl
    WORKING_DIRECTORY ${generated}
    DEPENDS ${idl}
    VERBATIM)
add_custom_target(type_library DEPENDS ${generated}/TolvanPropertyList.h)

add_library(resources OBJECT src/typelib/TolvanPropertyList.rc)
target_include_directories(resources PRIVATE ${generated})
add_dependencies(resources type_library)
set_source_files_properties(src/typelib/TolvanPropertyList.rc
    PROPERTIES OBJECT_DEPENDS ${generated}/TolvanPropertyList.tlb)
