#pragma once
// A fresh stand-in of the web service per test, and a session of the client of the test's own,
// pointed at it, with the account and key set, the work folder in the test's folder, short
// time-outs and the program's model code for the fault log.

#include <QDir>

#include "rr/client/rr_methods.h"
#include "rr/client/rr_session.h"
#include "rr/client/service_description.h"
#include "support/rr_stand_in.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

inline const QString kTestUser = QStringLiteral("scanfan");
inline const QString kTestPassword = QStringLiteral("s3cret!pw");
inline const QString kTestKey = QStringLiteral("87654321");

class RrClientTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        save_setting(QStringLiteral("rr_app_key"), kTestKey, QStringLiteral("rr"));
        RrClientState& c = rr.client;
        rr.model_code = 245;
        c.rr_base_url = stand.base_url();
        c.rr_work_folder = tmp_path("work");
        c.rr_user = kTestUser;
        c.rr_password = kTestPassword;
        c.description_timeout_ms = 1500;
        c.call_timeout_ms = 1500;
    }
    // Loads the description; the test fails when it cannot.
    void connect() {
        ASSERT_TRUE(INITSOAP(rr.client, rr_configured_app_key(settings_store())))
            << prompts.messages().join(u'|').toStdString();
        prompts.clear();
    }
    QString fault_log() const {
        return QString::fromUtf8(read_bytes(QDir(tmp_path("work")).filePath("faultlog.txt")));
    }
    RrStandIn stand;
    RrSession rr;
};
