// Listener interfaces: an object is asked for each interface separately, and an object
// that implements none answers none.
#include "src/classes/modele/Interfaces.h"

#include <gtest/gtest.h>

using namespace thrx;

namespace {

// Stands in for a view that listens through two interfaces at once. It stores what it is told, so
// calls made through either interface pointer can be checked on the object itself.
class VueAED : public IEvenementsAED, public IEvenementsProgression
{
public:
    void I_apresAjoutAED(qint64 aId) override { ajouts << aId; }
    // Appends the elements of the list rather than the list as one item, so single and grouped
    // additions form one sequence in call order.
    void I_apresAjoutPlusieursAED(const zk::TListeIdentifiants &aListe) override { ajouts << aListe; }
    void I_apresModificationAED(qint64) override {}
    void I_apresSuppressionAED(qint64) override {}
    void I_apresModificationCouleursAED() override {}
    void I_apresUndoCouleursAED() override {}
    void I_apresModificationCriteresCalculHoraire() override {}
    void I_apresDesactivationAED(qint64) override {}
    void I_apresReactivationAED(qint64) override {}
    void I_initialiseProgression(int aNombreEtapes, const QString &) override { etapes = aNombreEtapes; }
    void I_avancementProgression() override {}
    void I_termineProgression() override {}

    QList<qint64> ajouts;
    int etapes = 0;
};

class ObjetQuelconque : public IEcouteur
{};

} // namespace

TEST(InterfacesEcouteurs, InterrogationParInterface)
{
    VueAED vue;
    // Narrowed to IEcouteur on purpose: the lookups below must find the interfaces from the
    // object, not from its declared type.
    IEcouteur *objet = static_cast<IEvenementsAED *>(&vue);
    IEvenementsAED *aed = interfaceDe<IEvenementsAED>(objet);
    // An assertion that stops the test, because aed is dereferenced further down.
    ASSERT_EQ(aed, static_cast<IEvenementsAED *>(&vue));
    EXPECT_EQ(interfaceDe<IEvenementsPoste>(objet), nullptr);
    EXPECT_EQ(interfaceDe<IEvenementsNuit>(objet), nullptr);
    // The second interface of the same object answers separately.
    IEvenementsProgression *progression = interfaceDe<IEvenementsProgression>(objet);
    ASSERT_NE(progression, nullptr);
    progression->I_initialiseProgression(4, "Génération");
    aed->I_apresAjoutAED(3);
    aed->I_apresAjoutPlusieursAED({8, 9});
    EXPECT_EQ(vue.etapes, 4);
    // 3 comes from the single call, then 8 and 9 from the grouped one.
    EXPECT_EQ(vue.ajouts, QList<qint64>({3, 8, 9}));

    ObjetQuelconque rien;
    EXPECT_EQ(interfaceDe<IEvenementsAED>(&rien), nullptr);
    EXPECT_EQ(interfaceDe<IParametresApplication>(&rien), nullptr);
    // A null listener gives a null interface, so callers need no check beforehand.
    EXPECT_EQ(interfaceDe<IEvenementsAED>(nullptr), nullptr);
}
