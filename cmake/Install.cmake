# `cmake --install build --prefix DIR` gives a client that runs from anywhere: it finds
# share/cardhall/assets from its own place.

install(TARGETS cardhall RUNTIME DESTINATION bin)
# What the asset build keeps only for itself stays out.
install(DIRECTORY ${ASSET_FOLDER}/ DESTINATION share/cardhall/assets PATTERN ".*" EXCLUDE PATTERN "*.ink" EXCLUDE)

# The packages whose fonts, figures and instruments are in the assets, and whose code is in the program or
# linked to it.
set(LICENSED_PACKAGES
    fonts-lato fonts-noto-core fonts-noto-color-emoji fonts-material-design-icons-iconfont fonts-wqy-microhei
    timgm6mb-soundfont espeak-ng
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev liblz4-dev libcurl4-openssl-dev libpugixml-dev
    libfmt-dev nlohmann-json3-dev libutfcpp-dev libglm-dev libcli11-dev)
foreach(package ${LICENSED_PACKAGES})
    file(REAL_PATH /usr/share/doc/${package}/copyright licence)
    string(REGEX REPLACE "-dev$" "" name ${package})
    install(FILES ${licence} DESTINATION share/cardhall/licences RENAME ${name}.txt)
endforeach()

# Those files refer to these by name instead of repeating them.
foreach(name Apache-2.0 GPL-2 GPL-3)
    install(FILES /usr/share/common-licenses/${name} DESTINATION share/cardhall/licences RENAME ${name}.txt)
endforeach()
