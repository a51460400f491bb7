// The conventional system of model code 396 in the store.

#include "listfiles_ui/program_session.h"
#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

using namespace Qt::StringLiterals;

// The builder files its system into the shared store as tree nodes with comma-separated text. The
// tests read those lines back by key, such as FRQ-001-00-0001 for system, department and channel.
class Conv396Test : public OtherModelsTest {
  protected:
    void SetUp() override {
        OtherModelsTest::SetUp();
        prepare();
    }
    // Must follow each restart(), since the tests count rebuilds from zero and rely on the names,
    // quick key and default location set here.
    void prepare() {
        m.model_code = 396;
        m.tag_width = 16;
        m.default_gps = QStringLiteral("0,0,0");
        s.Text1 = QStringLiteral("Some County");
        s.Combo8 = QStringLiteral("5");
        rebuilds = 0;
    }
    void build() {
        ImportContext ctx = context();
        maak_detemp396(ctx);
    }
    // A missing node and a node without a parent both give the marker, so a test can compare keys
    // without checking pointers.
    static QString parent_of(const QString& key) {
        const TreeNode* n = store().tv_data.find(key);
        return n && n->parent ? n->parent->key : QStringLiteral("<none>");
    }
};

TEST_F(Conv396Test, SystemNamesAndPlaceholders) {
    struct Case {
        int option;
        const char* text10;
        const char* name;
    };
    // Option 0 numbers the system, option 1 takes Text1 without its blanks, and option 2 takes
    // Text10 with its blanks kept. The comma in "My, Net" becomes a semicolon, because a comma
    // would split the name into two fields of the line.
    const Case cases[] = {
        {0, "", "New System: 1"},
        {1, "", "SomeCounty"},
        {2, "My, Net", "My; Net"},
    };
    for (const Case& c : cases) {
        restart();
        prepare();
        s.option1 = c.option;
        s.Text10 = QString::fromUtf8(c.text10);
        conv("154.43000", "Fire", "", "Fire");
        build();
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(node("SYS-001"),
                  "SIN,Conventional," + name + ",5,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400")
            << c.option;
        EXPECT_EQ(node("TRN-001"), "TRN data:");
        EXPECT_EQ(node("QGL-001"), "QGL data:");
        EXPECT_EQ(parent_of("QGL-001"), "SYS-001");
        EXPECT_TRUE(store().system_table.row(1).in_use);
        EXPECT_EQ(list_settings().system_changed[1], -1);
        EXPECT_EQ(rebuilds, 1);
    }
    // The county name is cut, then loses its blanks and commas.
    for (const char* text : {"Very Long County, North Side", "A B, C"}) {
        restart();
        prepare();
        s.Text1 = QString::fromUtf8(text);
        build();
        // The builder writes the shortened name back to Text1, so the expected value is read after
        // the build. Sections 2 and 3 are the name and the quick key; a comma left in the name
        // would push the key out of that range.
        EXPECT_EQ(node("SYS-001").section(u',', 2, 3), s.Text1 + ",5") << text;
    }
    EXPECT_EQ(s.Text1, "AB;C");
}

// The mode number can outrank the tone text: mode 6 turns "100.0 PL" with colour 3 into "CC 3",
// while mode 3 leaves "136.5 PL" as it is.
TEST_F(Conv396Test, ChannelLinesByTone) {
    struct Case {
        const char* tone;
        const char* mode;
        const char* colour;
        const char* tail;  // the line after "FRQ,154.43000,FIRE,,"
    };
    // A PL tone outside the table, 999.9, loses its value but stays Analog. A NAC goes into the
    // field after Digital, not into the tone field. Text that matches no form, such as "5 CC",
    // leaves the tone empty and the mode at All.
    const Case cases[] = {
        {"100.0 PL", "", "", "100.0,,,Auto,,,,,,Analog,,,0,On"},
        {"136.5 PL", "3", "", "136.5,,,Auto,,,,,,Analog,,,0,On"},
        {"999.9 PL", "", "", ",,,Auto,,,,,,Analog,,,0,On"},
        {"754 DPL", "", "", "754,,,Auto,,,,,,Analog,,,0,On"},
        {"023 DPL", "4", "", "023,,,Auto,,,,,,Analog,,,0,On"},
        {"CSQ", "", "", "Search,,,Auto,,,,,,Analog,,,0,On"},
        {"293 NAC", "", "", ",,,Auto,,,,,,Digital,293,,0,On"},
        {"F2A NAC", "", "", ",,,Auto,,,,,,Digital,F2A,,0,On"},
        {"100.0 PL", "6", "3", "CC 3,,,Auto,,,,,,Digital,,,0,On"},
        {"", "6", "", "CC ,,,Auto,,,,,,Digital,,,0,On"},
        {"2 RAN", "", "", "RAN 2,,,Auto,,,,,,Digital,,,0,On"},
        {"", "7", "", "RAN ,,,Auto,,,,,,Digital,,,0,On"},
        {"100.0", "", "", "100.0,,,Auto,,,,,,All,,,0,On"},
        {"100,0 PL", "", "", "100.0,,,Auto,,,,,,Analog,,,0,On"},  // a decimal comma
        {"67", "1", "", ",,,Auto,,,,,,All,,,0,On"},
        {"136.5PL", "", "", "136.5,,,Auto,,,,,,All,,,0,On"},
        {"5 CC", "", "", ",,,Auto,,,,,,All,,,0,On"},
        {"", "", "", ",,,Auto,,,,,,All,,,0,On"},
        {"", "99", "", ",,,Auto,,,,,,All,,,0,On"},
    };
    for (const Case& c : cases) {
        restart();
        prepare();
        // Upper case is switched on so that the description "Fire" appears as the FIRE in the
        // expected line.
        s.Check7 = true;
        conv("154.43000", "Fire", "", "Fire", c.tone, "", c.mode, "", c.colour);
        build();
        EXPECT_EQ(node("FRQ-001-00-0001"), QStringLiteral("FRQ,154.43000,FIRE,,") + c.tail)
            << c.tone << " mode " << c.mode;
    }
}

TEST_F(Conv396Test, DepartmentsAndNumbering) {
    // Filing per department off: every channel under department 00, numbered through.
    conv("151.1", "a", "", "Fire");
    conv("151.2", "b", "", "Police");
    // Unchecked, so it must not use up a number: the EMS row after it is channel 3.
    conv("151.3", "skip", "", "Police", "", "", "", "", "", false);
    conv("151.4", "c", "", "EMS");
    conv("151.5", "d", "", "Fire");
    build();
    // The three departments exist even though the channels all hang under the first one. They are
    // numbered by first appearance: Fire 00, Police 01, EMS 02.
    EXPECT_EQ(keys("GRP-"), (QStringList{"GRP-001-00", "GRP-001-01", "GRP-001-02"}));
    EXPECT_EQ(keys("FRQ-"), (QStringList{"FRQ-001-00-0001", "FRQ-001-00-0002", "FRQ-001-00-0003",
                                         "FRQ-001-00-0004"}));
    for (const QString& k : keys("FRQ-")) EXPECT_EQ(parent_of(k), "GRP-001-00") << k.toStdString();
    EXPECT_TRUE(node("FRQ-001-00-0003").startsWith("FRQ,151.4,c,"));
    EXPECT_EQ(tables.conv_group_names.at({2}), "EMS");
    EXPECT_EQ(rebuilds, 1);

    // Filing per department on: each department numbers its own channels.
    restart();
    prepare();
    s.Check9 = true;
    conv("151.1", "a", "", "Fire");
    conv("151.2", "b", "", "Police");
    conv("151.5", "d", "", "Fire");
    build();
    // The keys come in the order of the rows, so the second Fire channel follows the Police one
    // but continues Fire's own numbering with 0002.
    EXPECT_EQ(keys("FRQ-"), (QStringList{"FRQ-001-00-0001", "FRQ-001-01-0001", "FRQ-001-00-0002"}));
    EXPECT_EQ(parent_of("FRQ-001-01-0001"), "GRP-001-01");

    // 21 subcategories: the 21st files into row 19 and adds no department.
    restart();
    prepare();
    s.Check9 = true;
    // Sub 0 to Sub 19 fill departments 00 to 19. Sub 20 finds no free row and becomes the second
    // channel of department 19, which keeps the name Sub 19.
    for (int i = 0; i < 21; ++i) conv("151.1", "a", "", QStringLiteral("Sub %1").arg(i));
    build();
    EXPECT_EQ(keys("GRP-").size(), 20);
    EXPECT_EQ(parent_of("FRQ-001-19-0002"), "GRP-001-19");
    EXPECT_EQ(tables.conv_group_names.at({19}), "Sub 19");

    // An empty subcategory is a department of its own, not a row the next one takes over.
    restart();
    prepare();
    s.Check9 = true;
    // Were an empty name taken for a free row, "Fire" would settle in department 00 and the third
    // row would not find its way back there.
    conv("151.1", "a", "", "");
    conv("151.2", "b", "", "Fire");
    conv("151.3", "c", "", "");
    build();
    EXPECT_EQ(keys("GRP-"), (QStringList{"GRP-001-00", "GRP-001-01"}));
    EXPECT_EQ(keys("FRQ-"), (QStringList{"FRQ-001-00-0001", "FRQ-001-01-0001", "FRQ-001-00-0002"}));
}

TEST_F(Conv396Test, DepartmentLines) {
    struct Case {
        const char* label_lat;
        const char* gps;
        const char* location;
    };
    // The row's own location comes first, then Label10, then default_gps. A row value of ",,"
    // counts as no location.
    const Case cases[] = {
        {"", "", "0,0,0"},
        {"", "0,0,0", "0,0,0"},
        {"", ",,", "0,0,0"},
        {"40.5", "", "40.5,-74.25,25"},
        {"40.5", "41,-73,10", "41,-73,10"},
        {"", "41,-73,10", "41,-73,10"},
    };
    for (const Case& c : cases) {
        restart();
        prepare();
        // Only the latitude varies. When it is empty, the longitude and the third value are
        // ignored too, and the default is used whole.
        s.Label10 = {QString::fromUtf8(c.label_lat), "-74.25", "25"};
        conv("151.1", "a", "", "Twenty Characters Xy", "", "", "", c.gps);
        build();
        EXPECT_EQ(node("GRP-001-00"), QStringLiteral("GIN,type,Twenty Character,1,0,") + c.location)
            << c.label_lat << " / " << c.gps;
    }
}

TEST_F(Conv396Test, AlphaTags) {
    const QString d16 = "Fire Dispatch 12";                                  // 16 characters
    const QString d17 = "Fire Dispatch 123";                                 // 17 characters
    // Without blanks and in upper case the text begins FIREGROUNDFIREGR, which is exactly the 16
    // characters that tag_width allows.
    const QString d70 = QString("Fire Ground ").repeated(5) + "Ch 1 02 ab";  // 70
    ASSERT_EQ(d70.size(), 70);
    struct Case {
        QString description, alpha;
        bool check3, check5, check6, check7;
        QString tag;
    };
    // Check3 drops blanks only from names over 16 characters, and Check5 uses the alpha tag if
    // there is one, otherwise the description. Check6 makes no difference to either name tried
    // with it. The HTML entity is decoded to a plain ampersand.
    const Case cases[] = {
        {d16, "", true, false, false, false, "Fire Dispatch 12"},
        {d17, "", true, false, false, false, "FireDispatch123"},
        {d17, "", false, false, false, false, "Fire Dispatch 12"},
        {d17, "", true, false, true, false, "FireDispatch123"},
        {d16, "", true, false, true, false, "Fire Dispatch 12"},
        {d70, "", true, false, false, true, "FIREGROUNDFIREGR"},
        // Upper case within the code page: "µ" and "ß" have no capital there and stay.
        {u"\u00b5wave link"_s, "", false, false, false, true, u"\u00b5WAVE LINK"_s},
        {u"Stra\u00dfe 1"_s, "", false, false, false, true, u"STRA\u00dfE 1"_s},
        {d17, "FD 1", true, true, false, false, "FD 1"},
        {d17, "", true, true, false, false, "FireDispatch123"},
        {d17, "FD 1", true, false, false, false, "FireDispatch123"},
        {"A, \"B\" &amp; C", "", false, false, false, false, "A; 'B' & C"},
    };
    for (const Case& c : cases) {
        restart();
        prepare();
        s.Check3 = c.check3;
        s.Check5 = c.check5;
        s.Check6 = c.check6;
        s.Check7 = c.check7;
        conv("151.1", c.description, c.alpha, "Fire");
        build();
        EXPECT_EQ(node("FRQ-001-00-0001"), "FRQ,151.1," + c.tag + ",,,,,Auto,,,,,,All,,,0,On")
            << c.description.toStdString();
    }
}

TEST_F(Conv396Test, NoSystemNumberStops) {
    // One system is allowed and SYS-001 already holds that number, so none is left for the import.
    // The -1 in the message is the number the builder got.
    list_settings().max_systems = 1;
    store().tv_data.add(QString(), "SYS-001", "SIN");
    conv("151.1", "a", "", "Fire");
    build();
    EXPECT_EQ(prompts.messages(), QStringList{"Error, can not create new system: -1"});
    // The node added above is still the only one: the builder must stop before it files anything,
    // and it must not ask for a rebuild.
    EXPECT_EQ(store().tv_data.count(), 1);
    EXPECT_EQ(rebuilds, 0);
}
