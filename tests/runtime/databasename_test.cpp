#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "runtime/ce/objectstore.h"
#include "runtime/core/opendatabase.h"
#include "runtime/definition/databasename.h"

TEST(DatabaseName, FromDefinitionNameTypeAndCreator)
{
    struct Case {
        QString definition;
        QByteArray type, creator;
        QString name;
    } cases[] = {
        {"Shop.pdr", "DATA", "SHOP", "ShopDATA_SHOP"},
        {"abcdefghijklmnopqrstuv.pdr", "DATA", "SHOP", "abcdefghijklmnopqrstuvDATA_SHOP"}, // 26: extension dropped
        // Longer names give way to the type and creator, which are never cut.
        {"abcdefghijklmnopqrstuvw.pdr", "DATA", "SHOP", "abcdefghijklmnopqrstuvDATA_SHOP"},
        {"my.shop.and.more.of.it.all.pdr", "DATA", "SHOP", "my.shop.and.more.of.itDATA_SHOP"}, // before the last dot of 26
        {QString(36, 'a') + ".pdr", "DATA", "ALFA", QString(22, 'a') + "DATA_ALFA"},
        {QString(36, 'a') + ".pdr", "DATA", "BETA", QString(22, 'a') + "DATA_BETA"},
        {"Shop.pdr", QByteArray("AB\0\0", 4), QByteArray("C\0\0\0", 4), "ShopAB_C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tesr::DatabaseName(c.definition, c.type, c.creator), c.name) << c.definition.toStdString();
}

TEST(DatabaseName, AStoreMadeWhenLongNamesLostTheCreatorKeepsOpening)
{
    QTemporaryDir root;
    ce::ObjectStore store(ce::ObjectStore::FileIn(root.path()));
    const QString program = "InventoryOfTheWholeHouse.pdr"; // 28 characters
    // The name an earlier version gave both DATA/ALFA and DATA/BETA.
    const auto earlier = store.CreateDatabase("InventoryOfTheWholeHouseDATA_AL", 0, 0);
    ASSERT_TRUE(earlier);
    auto opened = tesr::OpenNamedDatabase(store, program, "DATA", "ALFA");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened.value()->id(), earlier.value());

    // Once a database of the full name exists, it is the one.
    const auto full = store.CreateDatabase(tesr::DatabaseName(program, "DATA", "ALFA"), 0, 0);
    ASSERT_TRUE(full);
    EXPECT_EQ(tesr::OpenNamedDatabase(store, program, "DATA", "ALFA").value()->id(), full.value());
    EXPECT_FALSE(tesr::OpenNamedDatabase(store, "Shop.pdr", "DATA", "ALFA"));
}
