#pragma once
// A small store to work on: systems, sites, departments and their channel files in a
// temporary folder that stands in for the session's. StoreDocumentTest keeps it in a document
// of the test's own; StoreTest in the program-wide state, for the tests of code that reads it.

#include <QDir>

#include "listfiles_ui/program_session.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "support/document_test.h"
#include "support/test_env.h"

// The store's helpers over the tree tv() gives, on top of the fixture Base.
template <typename Base>
class SmallStore : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        this->use_session_folder();
    }

    virtual NodeTree& tv() = 0;
    QString temp_file(const QString& name) const { return this->tmp_path("temp/" + name); }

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

// The small store in the test's own document, the session folder the document's.
class StoreDocumentTest : public SmallStore<DocumentTest> {
  protected:
    NodeTree& tv() override { return doc.store.tv_data; }
};

// The small store in the program-wide state, the session folder the program's.
class StoreTest : public SmallStore<ZormTest> {
  protected:
    NodeTree& tv() override { return store().tv_data; }
};
