/*
 * Checks which folders are probed for a card, in what order, and how a folder picked by hand is
 * led back to its volume. FixedVolumes stands in for the mounted volumes through the session's
 * locator pointer, so the order expected does not depend on the machine. Only the test of
 * MountedVolumes looks at real mounts.
 */
#include "card/card_locator.h"

#include <gtest/gtest.h>

#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

class FixedVolumes : public CardLocator {
  public:
    explicit FixedVolumes(QStringList roots) : roots_(std::move(roots)) {}
    QStringList volume_roots() const override { return roots_; }

  private:
    QStringList roots_;
};

class CardLocatorTest : public ZormTest {};

TEST_F(CardLocatorTest, ChosenRootIsProbedLastAndOnce) {
    FixedVolumes volumes({"/media/a", "/media/b"});
    CardSession session;
    session.locator = &volumes;
    EXPECT_EQ(card_candidates(session, settings_store()), QStringList({"/media/a", "/media/b"}));
    // A chosen root that is also mounted moves to the end and is not listed twice.
    session.chosen_root = "/media/a";
    EXPECT_EQ(card_candidates(session, settings_store()), QStringList({"/media/b", "/media/a"}));
    session.chosen_root = "/tmp/card";
    EXPECT_EQ(card_candidates(session, settings_store()),
              QStringList({"/media/a", "/media/b", "/tmp/card"}));
}

TEST_F(CardLocatorTest, MountedVolumesLeaveOutTheSystemDisk) {
    const QStringList roots = MountedVolumes().volume_roots();
    EXPECT_FALSE(roots.contains("/"));
    EXPECT_TRUE(std::is_sorted(roots.begin(), roots.end()));
}

TEST_F(CardLocatorTest, TheScannersOwnFolderStandsForItsVolume) {
    // Only the last folder name decides, and it must match whole: a "-copy" suffix or a folder
    // further inside leaves the path as it is.
    const struct {
        QString chosen;
        QString root;
    } cases[] = {
        {"/media/card/BCDx36HP", "/media/card"},
        {"/media/card/ubcdx36", "/media/card"},
        {"/media/card", "/media/card"},
        {"/media/card/BCDx36HP/favorites_lists", "/media/card/BCDx36HP/favorites_lists"},
        {"/media/BCDx36HP-copy", "/media/BCDx36HP-copy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(card_root_of_folder(c.chosen), c.root) << c.chosen.toStdString();
}

}  // namespace
