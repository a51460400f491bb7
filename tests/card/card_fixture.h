#pragma once
// Memory cards as folders under the test's temporary folder, found through a fixed locator: for
// the card's model with a document of the test's own, and for the windows with the program's
// state.

#include <QDir>
#include <QString>
#include <QStringList>

#include "card/card_locator.h"
#include "card_ui/card_sessions.h"
#include "listfiles_ui/program_session.h"
#include "support/document_test.h"
#include "support/test_env.h"

// The card windows' sessions: the test program's.
inline CardSessions card_sessions_of(ProgramSessions& s) {
    return {s.list, s.card, s.shell, s.settings, s.windows, s.commands};
}

// Returns the given volume roots, in order.
class FixedVolumes : public CardLocator {
  public:
    explicit FixedVolumes(QStringList roots = {}) : roots(std::move(roots)) {}
    QStringList volume_roots() const override { return roots; }
    QStringList roots;
};

// The cards over Base, the fixture of the test's state (ZormTest or one derived from it).
template <class Base>
class CardVolumes : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        this->sessions->card.locator = &volumes;
    }
    void TearDown() override {
        this->sessions->card.locator = nullptr;
        Base::TearDown();
    }

    // An empty volume root named name.
    QString volume(const QString& name) {
        const QString root = this->tmp_path("volumes/" + name);
        QDir().mkpath(root);
        return root;
    }
    // A volume with the scanner's folder holding an identity file whose third line is info.
    QString card(const QString& name, const QString& info,
                 const QString& folder = QStringLiteral("BCDx36HP")) {
        const QString root = volume(name);
        write_bytes(root + "/" + folder + "/scanner.inf",
                    ("[Scanner]\r\nVersion 1\r\n" + info + "\r\n").toLatin1());
        return root;
    }
    // The scanner folder's list folder.
    static QString lists(const QString& card_folder) { return card_folder + "/favorites_lists"; }
    // Puts a list file on the card.
    static void put_list(const QString& card_folder, const QString& file,
                         const QString& fixture = QStringLiteral("card/list_a.hpd")) {
        write_bytes(lists(card_folder) + "/" + file, fixture_bytes(fixture));
    }

    FixedVolumes volumes;
};

// The cards with the program's state, whose data folder is "data" in the test's folder.
class CardTest : public CardVolumes<ZormTest> {
  protected:
    void SetUp() override {
        CardVolumes::SetUp();
        list_settings().data_folder = tmp_path("data");
        QDir().mkpath(list_settings().data_folder);
    }
};

// The cards with a document of the test's own, whose data folder is "data" in the test's
// folder.
class CardDocumentTest : public CardVolumes<DocumentTest> {
  protected:
    void SetUp() override {
        CardVolumes::SetUp();
        doc.settings.data_folder = tmp_path("data");
        QDir().mkpath(doc.settings.data_folder);
    }
};

inline const QString kInfo536 = QStringLiteral("Scanner\tBCD536HP\tSN1234\t1.05.01");
