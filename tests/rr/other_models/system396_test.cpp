// The trunked system of model code 396 in the store.

#include "core/afs_text.h"
#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

class System396Test : public OtherModelsTest {
  protected:
    void build() {
        rr_builder().import_system_name = name;
        ImportContext ctx = context();
        create_data396(ctx);
    }
    QString name = "Metro";
};

TEST_F(System396Test, SystemLinesByType) {
    struct Case {
        const char* type;
        const char* flavor;
        const char* flavor_id;
        const char* band;
        const char* line_type;
        const char* code;
        bool tag_filters;
    };
    const Case cases[] = {
        {"Motorola", "Type II", "1", "", "Motorola", "1", true},
        {"Motorola", "Type II", "1", "VHF", "Motorola", "1", true},
        {"EDACS", "Narrowband", "10", "", "Edacs Narrow/Wide", "2", false},
        {"EDACS", "Wide", "9", "", "Edacs Narrow/Wide", "2", false},
        {"LTR", "", "", "", "LTR", "4", false},
        {"Project 25", "", "", "UHF", "P25 Standard", "5", true},
        {"Project 25", "", "33", "VHF", "P25 X2 TDMA", "6", true},
        {"DMR", "", "", "", "Mototrbo", "7", false},
        {"DMR", "Conventional Networked", "", "", "DMR", "8", false},
        {"NXDN", "", "", "", "NXDN", "9", false},
    };
    for (const Case& c : cases) {
        restart();
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        s.Label2[16] = c.flavor_id;
        s.Label20 = c.band;
        build();
        EXPECT_EQ(node("SYS-001"),
                  QStringLiteral("SIN,%1,Metro,.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400")
                      .arg(c.line_type))
            << c.type;
        EXPECT_EQ(store().system_table.get(1, SystemTable::kTypeIndex), c.code) << c.type;
        EXPECT_EQ(s.Check2, c.tag_filters) << c.type;
        EXPECT_EQ(rr_builder().import_system_number, 1);
        EXPECT_EQ(program().system_changed[1], -1);
        EXPECT_EQ(node("QGL-001"), "QGL data:");
    }
    // Nxdn One Frequency: its name shown, nothing stored.
    restart();
    s.Label2[0] = "NXDN";
    s.Label2[1] = "Conventional Networked";
    build();
    EXPECT_EQ(prompts.messages(), QStringList{"Nxdn One Frequency"});
    EXPECT_EQ(store().tv_data.count(), 0);
    EXPECT_EQ(store().system_table.get(1, SystemTable::kTypeIndex), "");
}

TEST_F(System396Test, FleetMapAndTalkgroups) {
    s.Label2[0] = "Motorola";
    s.Label2[1] = "Type I";
    s.Label24 = {"11", "", "2", "", "", "", "", "14"};
    m.default_gps = "40.5,-74.2,10,1";
    tg("100", "Fire, &amp; Rescue", "", "Fire", QString(), "A");
    tg("200", "Police", "PD", "Police", QString(), "T");
    tg("0", "Sub", "", "Fire", QString(), "X", QString(), true, "07-1");
    build();
    EXPECT_EQ(node("TRN-001"),
              "TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,B020000E,1,2,3,4,5,6,7,8,9,"
              "10,False,Off,On,,0");
    EXPECT_EQ(node("GRP-001-00"), "GIN,type,Fire,.,0,40.5,-74.2,10,1");
    EXPECT_EQ(node("GRP-001-01"), "GIN,type,Police,.,0,40.5,-74.2,10,1");
    EXPECT_EQ(node("TID-001-00-0001"), "TID,100,Fire; & Rescue,,,,,,,Analog,,,,Any");
    EXPECT_EQ(node("TID-001-01-0001"), "TID,200,Police,,,,,,,Digital,,,,Any");
    EXPECT_EQ(node("TID-001-00-0002"), "TID,07-1,Sub,,,,,,,All,,,,Any");
    EXPECT_EQ(fields(node("TID-001-00-0001")), 14);
}

TEST_F(System396Test, EdacsLtrAndLimits) {
    s.Label2[0] = "EDACS";
    s.Check9 = true;
    tg("2047", "x", "", "A");
    build();
    EXPECT_EQ(node("TID-001-00-0001"), "TID," + decimal_to_afs(2047) + ",x,,,,,,,Digital");
    EXPECT_EQ(fields(node("TID-001-00-0001")), 10);
    restart();
    s.Label2[0] = "LTR";
    tg("1234", "x", "", "A");
    tg("12345", "y", "", "A");
    build();
    EXPECT_TRUE(node("TID-001-00-0001").startsWith("TID,001234,"));
    EXPECT_TRUE(node("TID-001-00-0002").startsWith("TID,012345,"));
    // 21 categories: the last joins department 19; talkgroup 501 stops with the message.
    restart();
    s.Label2[0] = "Motorola";
    for (int i = 0; i < 501; ++i)
        tg(QString::number(i + 1), "t", "", QStringLiteral("C%1").arg(i % 21));
    build();
    EXPECT_EQ(prompts.messages(), QStringList{"TG Limit reached"});
    EXPECT_EQ(keys("GRP-").size(), 20);
    EXPECT_EQ(keys("TID-").size(), 500);
    EXPECT_EQ(node("TID-001-19-0001"), "TID,20,t,,,,,,,Digital,,,,Any");
    EXPECT_EQ(node("TID-001-19-0002"), "TID,21,t,,,,,,,Digital,,,,Any");
    // No free system number: one message and no node.
    restart();
    program().max_systems = 1;
    store().tv_data.add(QString(), "SYS-001", "SIN");
    build();
    EXPECT_EQ(prompts.messages(), QStringList{"Error, can not create new system: -1"});
    EXPECT_EQ(store().tv_data.count(), 1);
}
