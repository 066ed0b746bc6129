# The site a teacher copies as it is to any static web host, build/web/site/: the page as the
# folder's index.html, its manifest and icons, and the service worker that keeps it offline.
# Included by web/CMakeLists.txt, whose page target writes it with trainer.html.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(site_folder ${CMAKE_BINARY_DIR}/site)
set(page_style ${CMAKE_SOURCE_DIR}/web/style/page.css)
set(site_icon ${CMAKE_SOURCE_DIR}/resources/icons/fraction.svg)
# sw.js is written last, and stands for the folder.
add_custom_command(
    OUTPUT ${site_folder}/sw.js
    COMMAND ${NODE} ${CMAKE_CURRENT_SOURCE_DIR}/site/make-site.mjs ${CMAKE_BINARY_DIR}/trainer.html ${page_style} ${site_icon}
            ${RSVG_CONVERT} ${site_folder}
    DEPENDS ${CMAKE_BINARY_DIR}/trainer.html ${page_style} ${site_icon} ${CMAKE_CURRENT_SOURCE_DIR}/site/make-site.mjs
            ${CMAKE_CURRENT_SOURCE_DIR}/site/sw.js
    COMMENT "Writing the site"
    VERBATIM
)
