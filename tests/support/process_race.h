#pragma once
// Two programs at one moment: two forked children of the test, each made ready on its own and
// then released together, each telling the test what it ended in.

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

// Runs work(child, ready) in two forked children. A child calls ready() once it is set up
// (windows open, files read); ready() returns when both children are ready, so that what
// follows starts at one moment. What work returns reaches the test; the child then ends.
// Gives both texts in the children's order and fails the test where a child did not end well.
std::array<QString, 2> race_two_children(
    const std::function<QByteArray(int child, const std::function<void()>& ready)>& work);
