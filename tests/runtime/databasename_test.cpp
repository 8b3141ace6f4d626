#include <gtest/gtest.h>

#include "runtime/core/databasename.h"

TEST(DatabaseName, FromDefinitionNameTypeAndCreator)
{
    struct Case {
        QString definition;
        QByteArray type, creator;
        QString name;
    } cases[] = {
        {"Shop.pdr", "DATA", "SHOP", "ShopDATA_SHOP"},
        {"abcdefghijklmnopqrstuv.pdr", "DATA", "SHOP", "abcdefghijklmnopqrstuvDATA_SHOP"},        // 26: extension dropped
        {"abcdefghijklmnopqrstuvw.pdr", "DATA", "SHOP", "abcdefghijklmnopqrstuvwDATA_SHO"},       // 27: cut at the dot, then 31
        {"my.shop.and.more.of.it.all.pdr", "DATA", "SHOP", "my.shop.and.more.of.itDATA_SHOP"}, // before the last dot of 26
        {QString(36, 'a') + ".pdr", "DATA", "SHOP", QString(26, 'a') + "DATA_"},
        {"Shop.pdr", QByteArray("AB\0\0", 4), QByteArray("C\0\0\0", 4), "ShopAB_C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tesr::DatabaseName(c.definition, c.type, c.creator), c.name) << c.definition.toStdString();
}
