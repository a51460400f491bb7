/*
 * Builds a web page around one position and writes it to the session's folder. The position is
 * checked first, then put into fixed HTML lines at two places, and the outcome of the write is
 * passed back to the caller.
 */
#include "gps/map_page.h"

#include <QStringList>

#include "core/value_text.h"
#include "platform/text_file.h"

// The folder and the name are joined as they are: "/tmp/s/" gives "/tmp/s/map.html", and without
// the last slash the name would run into the folder's.
QString map_page_path(const QString& temp_folder) {
    return temp_folder + QStringLiteral("map.html");
}

bool write_map_page(const QString& latitude, const QString& longitude, const QString& temp_folder) {
    if (!decimal_degrees(latitude, false) || !decimal_degrees(longitude, true)) return false;
    // Becomes the two arguments of LatLng, latitude first: "41.5" and "-87.25" give "41.5,-87.25".
    const QString position = latitude + u',' + longitude;
    // The script stands in the head, ahead of the map-canvas element, so initialize waits for the
    // window's load event. The full height on html, body and the canvas matters: without it the
    // empty div would have no height and the map would not show.
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta name=\"viewport\" content =\"initial-scale=1.0, user-scalable=no\">"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<title>Circles</title>"),
        QStringLiteral("<style>"),
        QStringLiteral("html, body, #map-canvas {"),
        QStringLiteral("height: 100%;"),
        QStringLiteral("margin: 0px;"),
        QStringLiteral("padding: 0px"),
        QStringLiteral("}"),
        QStringLiteral("</style>"),
        QString(),
        QStringLiteral("<script src=\"https://maps.googleapis.com/maps/api/js?v=3.exp\"></script>"),
        QStringLiteral("<script>"),
        QStringLiteral("var citymap = {};"),
        QStringLiteral("citymap['result'] = {"),
        QStringLiteral("center: new google.maps.LatLng(") + position + QStringLiteral("),"),
        QStringLiteral("population: 1"),
        QStringLiteral("};"),
        QString(),
        QStringLiteral("var cityCircle;"),
        QString(),
        QStringLiteral("function initialize() {"),
        QStringLiteral("var myLatlng = new google.maps.LatLng(") + position + QStringLiteral(");"),
        QStringLiteral("// Create the map."),
        QStringLiteral("var mapOptions = "
                       "{zoom:12,center:myLatlng,mapTypeId: google.maps.MapTypeId.TERRAIN};"),
        QStringLiteral("var map = new "
                       "google.maps.Map(document.getElementById('map-canvas'),mapOptions);"),
        QStringLiteral("// Marker"),
        QStringLiteral("var marker = new "
                       "google.maps.Marker({position:myLatlng,map:map,title:'Hello World!'});"),
        QStringLiteral("}"),
        QStringLiteral("google.maps.event.addDomListener(window, 'load', initialize);"),
        QString(),
        QStringLiteral("</script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<div id=\"map-canvas\"></div>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    return write_text_lines(FileKind::Session, map_page_path(temp_folder), lines);
}
