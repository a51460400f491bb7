// The map page in the session temporary folder.

#include "gps/map_page.h"

#include <QDir>
#include <QFile>

#include "listfiles_ui/program_session.h"
#include "platform/text_file.h"
#include "support/test_env.h"

namespace {

class MapPageTest : public ZormTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, then the session folder is put in place, since the tests
        // take the page's folder from list_settings().temp_folder.
        ZormTest::SetUp();
        use_session_folder();
    }
};

TEST_F(MapPageTest, WritesFortyLinesWithThePositionTwice) {
    ASSERT_TRUE(write_map_page("40.71277", "-74.0059", list_settings().temp_folder));
    const QByteArray bytes = read_bytes(map_page_path(list_settings().temp_folder));
    // The last line ends in CR LF too. Reading by lines drops the line ends and adds no empty line
    // after it, so the count is 40 and the last index 39.
    EXPECT_TRUE(bytes.endsWith("</html>\r\n"));
    const auto lines = read_text_lines(map_page_path(list_settings().temp_folder));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 40);
    EXPECT_EQ(lines->at(3),
              "<meta name=\"viewport\" content =\"initial-scale=1.0, user-scalable=no\">");
    EXPECT_EQ(lines->at(10), "padding: 0px");
    EXPECT_EQ(lines->at(13), "");
    EXPECT_TRUE(lines->at(14).startsWith("<script src=\"https://"));
    EXPECT_TRUE(lines->at(14).endsWith("/maps/api/js?v=3.exp\"></script>"));
    // The position's texts go into the script as given, once for the map's centre and once for the
    // marker's variable, so both lines must agree.
    EXPECT_EQ(lines->at(18), "center: new google.maps.LatLng(40.71277,-74.0059),");
    EXPECT_EQ(lines->at(25), "var myLatlng = new google.maps.LatLng(40.71277,-74.0059);");
    EXPECT_EQ(lines->at(33), "");
    EXPECT_EQ(lines->at(39), "</html>");

    // A second page replaces the first whole.
    ASSERT_TRUE(write_map_page("-33.8688", "151.2093", list_settings().temp_folder));
    EXPECT_EQ(read_text_lines(map_page_path(list_settings().temp_folder))->at(18),
              "center: new google.maps.LatLng(-33.8688,151.2093),");
}

TEST_F(MapPageTest, APositionThatIsNoNumberInRangeWritesNothing) {
    ASSERT_TRUE(write_map_page("40.5", "-74", list_settings().temp_folder));
    // The good page's bytes are kept so that each refusal can be shown to leave the existing file
    // untouched, neither emptied nor half written.
    const QByteArray kept = read_bytes(map_page_path(list_settings().temp_folder));
    // The texts land unquoted in the page's script, so anything beyond a plain number would become
    // part of the code. A decimal comma is refused here as well: "45,5" would read as two
    // arguments.
    const std::pair<const char*, const char*> refused[] = {
        {"", "-74.0059"},    {"40.5", ""},     {"45,5", "-74"},
        {"95.5", "-74"},     {"40.5", "-181"}, {"1);alert(1);//", "0"},
        {"40.5", "0);x=(1"}, {"1E3", "0"},
    };
    for (const auto& [lat, lon] : refused) {
        EXPECT_FALSE(write_map_page(lat, lon, list_settings().temp_folder)) << lat << " " << lon;
        EXPECT_EQ(read_bytes(map_page_path(list_settings().temp_folder)), kept);
    }
    // A folder that cannot take the file: failure, no page.
    list_settings().temp_folder = tmp_path("missing/folder/");
    // The writer does not create a missing folder; it returns false.
    EXPECT_FALSE(write_map_page("40.5", "-74", list_settings().temp_folder));
    EXPECT_FALSE(QFile::exists(map_page_path(list_settings().temp_folder)));
}

}  // namespace
