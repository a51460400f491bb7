#pragma once
// Two programs at one moment: two forked children of the test, or two runs of the test program
// itself, each made ready on its own and then released together, each telling the test what it
// ended in.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <functional>

// Runs work(child, ready) in two forked children. A child calls ready() once it is set up
// (windows open, files read); ready() returns when both children are ready, so that what
// follows starts at one moment. What work returns reaches the test; the child then ends.
// Gives both texts in the children's order and fails the test where a child did not end well.
std::array<QString, 2> race_two_children(
    const std::function<QByteArray(int child, const std::function<void()>& ready)>& work);

// Runs the one test named test ("Suite.Name" of this test program) in two runs of the program
// started afresh, for what a forked child cannot do: a child of a test that showed windows
// inherits the painter's worker threads only as names, and hangs on its first large paint. Each
// run sees race_role() as its number and env as its environment besides; it calls race_ready()
// once it is set up, which returns when both are ready. What each gave race_result reaches the
// test, in the runs' order. A run that does not end well within timeout_ms fails the test.
std::array<QString, 2> race_two_runs(const QString& test, const QHash<QString, QString>& env,
                                     int timeout_ms);
// Inside such a run: its number, or -1 in a run of the tests of its own.
int race_role();
// Inside such a run: tells the test that this run is ready and waits until both are.
void race_ready();
// Inside such a run: what it ended in, for the test.
void race_result(const QByteArray& what);
