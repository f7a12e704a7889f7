// The identifier list without repeats that the planner views keep their shown AED and
// posts in.
#include "zk/src/Exception.h"
#include "zk/src/classes/TListeIdentifiantsAssistant.h"

#include <gtest/gtest.h>

using zk::TListeIdentifiants;
using zk::TListeIdentifiantsAssistant;

TEST(ListeIdentifiantsAssistant, SansDoublonDansLOrdreDAjout)
{
    TListeIdentifiantsAssistant l;
    const qint64 grand = qint64{1} << 35;
    l.ajouteId(3);
    l.ajouteId(grand);
    l.ajouteId(3);
    EXPECT_EQ(l.listeIdentifiants(), (TListeIdentifiants{3, grand}));
    EXPECT_EQ(l.effectif(), 2);
    EXPECT_TRUE(l.idExiste(grand));
    EXPECT_EQ(l.getId(1), grand);
    l.supprimeId(99); // absent: nothing
    l.supprimeId(3);
    EXPECT_EQ(l.listeIdentifiants(), (TListeIdentifiants{grand}));
    EXPECT_THROW(l.getId(1), zk::EAssertionFailed);
    EXPECT_THROW(l.getId(-1), zk::EAssertionFailed);

    TListeIdentifiants copie = l.copieListeIdentifiants();
    copie.append(5);
    EXPECT_EQ(l.effectif(), 1);                  // the copy is the caller's own
    l.videEtAjoute(TListeIdentifiants{4, 4, 6}); // taken as given
    EXPECT_EQ(l.effectif(), 3);
    l.videEtAjoute(8);
    EXPECT_EQ(l.listeIdentifiants(), (TListeIdentifiants{8}));
    l.vide();
    EXPECT_EQ(l.effectif(), 0);
}
