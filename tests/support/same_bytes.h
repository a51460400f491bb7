#pragma once
// Byte equality of two file contents for the round-trip tests. A failure shows where the
// files part: the first line that differs, with the lines around it from both sides, so a
// reader sees the record that changed instead of a byte list gtest cuts after a few dozen.

#include <gtest/gtest.h>

#include <QByteArray>

::testing::AssertionResult same_bytes(const QByteArray& actual, const QByteArray& expected);
