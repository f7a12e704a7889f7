// Date-time values: days since 30/12/1899, the time of day as the fraction.
#include "zk/src/DateTime.h"

#include <gtest/gtest.h>

using namespace zk;

TEST(DateTime, ConversionsDansLesDeuxSens)
{
    // Each row is checked in both directions. Before the epoch the time of day still counts
    // forward from midnight: 29/12/1899 at 06:00 is day -1 with a quarter of a day, written -1.25
    // and not -0.75.
    const struct
    {
        QDateTime moment;
        double valeur;
    } cas[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},     {QDateTime(QDate(1899, 12, 31), QTime(12, 0)), 1.5},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},   {QDateTime(QDate(2024, 9, 7), QTime(0, 0)), 45542.0},
        {QDateTime(QDate(2024, 9, 7), QTime(18, 0)), 45542.75},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.moment.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(enTDateTime(c.moment), c.valeur);
        EXPECT_EQ(enQDateTime(c.valeur), c.moment);
    }
    EXPECT_EQ(enQDate(45542.999999999), QDate(2024, 9, 8)); // rounds to the next midnight
    // NaN and a day number millions of years away give an invalid date.
    EXPECT_FALSE(enQDate(std::nan("")).isValid());
    EXPECT_FALSE(enQDate(1e9).isValid());
    // The day stays a double.
    EXPECT_EQ(jourDe(45542.75), 45542.0);
}
