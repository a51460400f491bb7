#pragma once
// A small store to work on: systems, sites, departments and their channel files in a
// temporary folder that stands in for the session's.

#include <QDir>

#include "core/program.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "support/test_env.h"

class StoreTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        use_session_folder();
    }

    NodeTree& tv() { return store().tv_data; }
    QString temp_file(const QString& name) const { return tmp_path("temp/" + name); }

    void add_system(int s, const QString& type = "Conventional", int list = 0,
                    const QString& name = QString()) {
        const QString n = name.isEmpty() ? QStringLiteral("Sys%1").arg(s) : name;
        tv().add(QString(), sys_key(s),
                 QStringLiteral("SIN,%1,,,%2,0,,,,,,,,Off,,,,,,,,,,%3")
                     .arg(type, n)
                     .arg(list, 3, 10, QChar('0')));
    }
    void add_group(int s, int g, const QString& name = QString()) {
        const QString n = name.isEmpty() ? QStringLiteral("Dept%1").arg(g) : name;
        tv().add(sys_key(s), group_key(s, g),
                 QStringLiteral("GIN,C-Group,CGroupId=0,AgencyId=0,%1,Off,,,,,Off,").arg(n));
    }
    void add_site(int s, int t, const QString& qk = "Off", const QString& field3 = "TrunkId=0") {
        tv().add(sys_key(s), site_key(s, t),
                 QStringLiteral("SIF,Site,SiteId=0,%1,Site%2,Off,,,,AUTO,,,,0,,,,%3,,")
                     .arg(field3)
                     .arg(t)
                     .arg(qk));
    }
};
