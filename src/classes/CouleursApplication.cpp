/*
 * Keeps the application's colours in a list of parameters that starts from a built-in table, and
 * finds them by number through an index of pointers into that list. A lookup goes to the index
 * first, then to the built-in table, whose entry is then added to both list and index. Reading and
 * writing also carry three panel colours and eight HTML colour texts, which are global variables
 * of zk and not members, so they are shared by the whole program. The index must be rebuilt
 * whenever the list is replaced, and Read and Write must follow the same order of fields.
 */
#include "src/classes/CouleursApplication.h"

#include "zk/src/CouleursHTML.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"

#include <QString>

#include <utility>

namespace thrx {

namespace {

// Built-in colours: identifier, category, colour; the comment names the theme role that
// reads it. 114 comes before 113.
constexpr std::array<TCouleurIntegree, NOMBRE_COULEURS_APPLICATION> COULEURS_INTEGREES = {{
    {101, 1, 0x000000},                             // couleurBarretteNonPostee
    {102, 1, 0x008000},                             // couleurBarretteComplete
    {103, 1, 0x0000FF},                             // couleurBarretteIncomplete
    {104, 1, 0x8B0000},                             // couleurBarretteNuit
    {105, 1, 0xFFFFFF},                             // couleurCelluleEffectif
    {106, 1, 0xA1F679},                             // couleurBarretteEffectifNonNul
    {107, 1, 0x595BFE},                             // couleurBarretteEffectifNul
    {108, 1, 0xFFFFFF},                             // couleurBarretteEffectifAucuneCouleur
    {109, 1, 0xFFFFFF},                             // couleurCelluleVide
    {110, 1, 0xFACE87},                             // couleurCelluleInternat
    {111, 1, 0xC0C0C0},                             // couleurCelluleEtablissementFerme
    {112, 1, 0xFFFFFF},                             // couleurBarretteModeNoirEtBlanc
    {114, 1, 0x000000},                             // couleurCadreBarrette
    {113, 1, 0x808080},                             // couleurCadreBarretteModeNoirEtBlanc
    {115, 1, 0x808080},                             // couleurFonteGranularite
    {116, 1, 0x808080},                             // couleurFonteJourOuDate
    {117, 1, 0x008000},                             // couleurZoneRetaillerBarrette
    {118, 1, 0x000000},                             // couleurLignesEpaissesEntreJours
    {201, 2, 0x000000},                             // couleurExportationPdfCouleurPolice
    {202, 2, 0xD3D3D3},                             // couleurExportationPdfCouleurQuadrillage
    {203, 2, 0xA9A9A9},                             // couleurExportationPdfCouleurGraduation
    {204, 2, 0xA9A9A9},                             // couleurExportationPdfCouleurPoliceGraduation
    {205, 2, static_cast<zk::TColor>(0xFF000001u)}, // couleurExportationPdfCouleurTraitsEpais
    {206, 2, 0xC0C0C0},                             // couleurExportationPdfCouleurMarquesMarges
    {207, 2, 0x000000},                             // couleurExportationPdfCouleurPoliceEnTete
    {208, 2, 0x000000},                             // couleurExportationPdfCouleurPolicePiedDePage
    {301, 3, 0x00A5FF},                             // couleurOuvertureExceptionnelle
    {302, 3, 0x8B8B00},                             // couleurEvenementExceptionnel
    {303, 3, 0x60A4F4},                             // couleurBarretteAbsence
    {304, 3, 0x00A5FF},                             // couleurGroupeAujourdhui
    {305, 3, 0xF5F0FF},                             // couleurCelluleVacances
    {306, 3, 0xF0FFFF},                             // couleurCelluleEnDehorsCalendrierScolaire
    {307, 3, 0x98FB98},                             // couleurCelluleJourParticulier
    {308, 3, 0xDCF5F5},                             // couleurCelluleAucunContratActif
    {309, 3, 0x0000FF},                             // couleurIndicateurHeure
    {401, 4, 0x32CD9A},                             // couleurResumeDesServicesPlanningProgressBarPourcentageOccupation
    {402, 4, 0x000000}, // couleurResumeDesServicesPlanningProgressBarPourcentageOccupationFonte
    {403, 4, 0x0000FF}, // couleurResumeDesServicesPlanningProgressBarPourcentageOccupationPourcentageDepasse
    {404, 4, 0xF0FAFF}, // couleurResumeDesServicesPlanningProgressBarPourcentageOccupationPartieVide
    {405, 4, 0x32CD9A}, // couleurResumeDesServicesPlanningProgressBarHoraireAttribue
    {406, 4, 0x000000}, // couleurResumeDesServicesPlanningProgressBarHoraireAttribueFonte
    {407, 4, 0x0000FF}, // couleurResumeDesServicesPlanningProgressBarHoraireAttribuePourcentageDepasse
    {408, 4, 0xF0FAFF}, // couleurResumeDesServicesPlanningProgressBarHoraireAttribuePartieVide
    {409, 4, 0x32CD9A}, // couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuer
    {410, 4, 0x000000}, // couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuerFonte
    {411, 4, 0x0000FF}, // couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuerPourcentageDepasse
    {412, 4, 0xF0FAFF}, // couleurResumeDesServicesPlanningProgressBarHoraireEncoreAAttribuerPartieVide
    {501, 5, 0x32CD9A}, // couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponible
    {502, 5, 0x000000}, // couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponibleFonte
    {503, 5, 0x0000FF}, // couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponiblePourcentageDepasse
    {504, 5, 0xF0FAFF}, // couleurResumeDesServicesSemainierProgressBarCagnotteHoraireDisponiblePartieVide
    {505, 5, 0x5BD7AE}, // couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuelle
    {506, 5, 0x000000}, // couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuelleFonte
    {507, 5, 0x0000FF}, // couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuellePourcentageDepasse
    {508, 5, 0xF0FAFF}, // couleurResumeDesServicesSemainierProgressBarPourcentageOccupationAnnuellePartieVide
    {509, 5, 0x84E1C2}, // couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadaire
    {510, 5, 0x000000}, // couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadaireFonte
    {511, 5,
     0x0000FF}, // couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadairePourcentageDepasse
    {512, 5, 0xF0FAFF}, // couleurResumeDesServicesSemainierProgressBarPourcentageOccupationHebdomadairePartieVide
    {513, 5, 0x32CD9A}, // couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumule
    {514, 5, 0x000000}, // couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumuleFonte
    {515, 5, 0x0000FF}, // couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumulePourcentageDepasse
    {516, 5, 0xF0FAFF}, // couleurResumeDesServicesSemainierProgressBarTempsTravailAnnuelCumulePartieVide
    {517, 5, 0x5BD7AE}, // couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnel
    {518, 5, 0x000000}, // couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnelFonte
    {519, 5, 0x0000FF}, // couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnelPourcentageDepasse
    {520, 5, 0xF0FAFF}, // couleurResumeDesServicesSemainierProgressBarHoraireAnnuelPrevisionnelPartieVide
    {521, 5, 0x5BD7AE}, // couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectue
    {522, 5, 0x000000}, // couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectueFonte
    {523, 5,
     0x0000FF}, // couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectuePourcentageDepasse
    {524, 5, 0xF0FAFF}, // couleurResumeDesServicesSemainierProgressBarTempsTravailHebdomadaireEffectuePartieVide
    {601, 6, 0x00A5FF}, // couleurTableauSyntheseActiviteAEDFondLigneSemaineCourante
    {602, 6, 0xFEFFFF}, // couleurTableauSyntheseActiviteAEDFondLignePaire
    {603, 6, 0xFCF8F6}, // couleurTableauSyntheseActiviteAEDFondLigneImpaire
    {604, 6, 0x32CD9A}, // couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadaire
    {605, 6, 0x000000}, // couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadaireFonte
    {606, 6, 0x0000FF}, // couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadairePourcentageDepasse
    {607, 6, 0xF0FAFF}, // couleurTableauSyntheseActiviteAEDProgressBarHoraireHebdomadairePartieVide
    {608, 6, 0x32CD9A}, // couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadaire
    {609, 6, 0x000000}, // couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadaireFonte
    {610, 6,
     0x0000FF}, // couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadairePourcentageDepasse
    {611, 6, 0xF0FAFF},   // couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationHebdomadairePartieVide
    {612, 6, 0x32CD9A},   // couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumule
    {613, 6, 0x000000},   // couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumuleFonte
    {614, 6, 0x0000FF},   // couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumulePourcentageDepasse
    {615, 6, 0xF0FAFF},   // couleurTableauSyntheseActiviteAEDProgressBarTempsTravailAnnuelCumulePartieVide
    {616, 6, 0x32CD9A},   // couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuelle
    {617, 6, 0x000000},   // couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuelleFonte
    {618, 6, 0x0000FF},   // couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuellePourcentageDepasse
    {619, 6, 0xF0FAFF},   // couleurTableauSyntheseActiviteAEDProgressBarPourcentageOccupationAnnuellePartieVide
    {620, 6, 0x32CD9A},   // couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponible
    {621, 6, 0x000000},   // couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponibleFonte
    {622, 6, 0x0000FF},   // couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponiblePourcentageDepasse
    {623, 6, 0xF0FAFF},   // couleurTableauSyntheseActiviteAEDProgressBarCagnotteHoraireDisponiblePartieVide
    {701, 7, 0x00A5FF},   // couleurFondBatonGraphiqueTravailHebdomadaireSemaineCourante
    {702, 7, 0x00A5FF},   // couleurFondBatonGraphiqueTravailAnnuelSemaineCourante
    {703, 7, 0xC47244},   // couleurFondBatonGraphiqueTravailHebdomadaire
    {704, 7, 0xC47244},   // couleurFondBatonGraphiqueTravailAnnuel
    {705, 7, 0x0000FF},   // couleurDroiteHorizontaleTravailHebdomadaire
    {706, 7, 0x0000FF},   // couleurDroiteHorizontaleTravailAnnuel
    {707, 7, 0xF5C057},   // couleurLigneHorizontaleCrossHairTravailHebdomadaire
    {708, 7, 0xF5C057},   // couleurLigneVerticaleCrossHairTravailHebdomadaire
    {709, 7, 0xF5C057},   // couleurLigneHorizontaleCrossHairTravailAnnuel
    {710, 7, 0xF5C057},   // couleurLigneVerticaleCrossHairTravailAnnuel
    {711, 7, 0xF5C057},   // couleurFondEtiquetteCrossHairXTravailHebdomadaire
    {712, 7, 0xF5C057},   // couleurFondEtiquetteCrossHairYTravailHebdomadaire
    {713, 7, 0xF5C057},   // couleurFondEtiquetteCrossHairXTravailAnnuel
    {714, 7, 0xF5C057},   // couleurFondEtiquetteCrossHairYTravailAnnuel
    {715, 7, 0xFFFFFF},   // couleurFonteEtiquetteCrossHairXTravailHebdomadaire
    {716, 7, 0xFFFFFF},   // couleurFonteEtiquetteCrossHairYTravailHebdomadaire
    {717, 7, 0xFFFFFF},   // couleurFonteEtiquetteCrossHairXTravailAnnuel
    {718, 7, 0xFFFFFF},   // couleurFonteEtiquetteCrossHairYTravailAnnuel
    {719, 7, 0xF5C057},   // couleurContourEtiquetteCrossHairXTravailHebdomadaire
    {720, 7, 0xF5C057},   // couleurContourEtiquetteCrossHairYTravailHebdomadaire
    {721, 7, 0xF5C057},   // couleurContourEtiquetteCrossHairXTravailAnnuel
    {722, 7, 0xF5C057},   // couleurContourEtiquetteCrossHairYTravailAnnuel
    {801, 8, 0xD77800},   // couleurTableauDeBordAEDFondLigneSelectionnee
    {802, 8, 0xFFFFFF},   // couleurTableauDeBordAEDFonteLigneSelectionnee
    {803, 8, 0xFAE6E6},   // couleurTableauDeBordAEDFondLigneHomme
    {804, 8, 0xD8BFD8},   // couleurTableauDeBordAEDFondLigneFemme
    {805, 8, 0xFEFFFF},   // couleurTableauDeBordAEDFondLignePaire
    {806, 8, 0xFCF8F6},   // couleurTableauDeBordAEDFondLigneImpaire
    {901, 9, 0xD77800},   // couleurTableauDeBordPostesFondLigneSelectionnee
    {902, 9, 0xFFFFFF},   // couleurTableauDeBordPostesFonteLigneSelectionnee
    {903, 9, 0xF0CAA6},   // couleurParDefautPosteVieScolaire
    {1001, 10, 0xD77800}, // couleurAssistantDeDemarrageFondLigneSelectionnee
    {1002, 10, 0xFFFFFF}, // couleurAssistantDeDemarrageFonteLigneSelectionnee
    {1101, 11, 0xFFF8F0}, // couleurActionDepuisDernierDemarrage
    {1102, 11, 0xAE6409}, // couleurPastilles
    {1103, 11, 0xC0C0C0}, // couleurSousPastilles
}};

// The eight HTML colour texts of the block, in stream order, with their defaults.
struct TTexteCouleur
{
    // Address of the zk global, not a copy: Write reads the current text through it and Read
    // stores the new one through it.
    QString *variable;
    // Used by Read when the text of the stream is refused. It is not applied at start by this
    // code.
    const char *parDefaut;
};

// The position in this array is the position in the stream, for Read as well as for Write.
// Reordering the entries would make existing data give its texts to the wrong variables, and
// adding one would shift whatever follows the block. The array is rebuilt at each call, but its
// pointers lead to the same globals.
std::array<TTexteCouleur, 8> textesCouleurs()
{
    return {{{&zk::COULEUR_FOND_HINT, "#0091EA"},
             {&zk::COULEUR_TEXTE_HINT, "#FFFFFF"},
             {&zk::COULEUR_LIENS, "#0091EA"},
             {&zk::COULEUR_FOND_BOUTON_HOVER, "#E1F5FE"},
             {&zk::COULEUR_ICONE_INFORMATION, "#E1F5FE"},
             {&zk::COULEUR_AVERTISSEMENT, "#CC5566"},
             {&zk::COULEUR_INFORMATION, "#2E86C1"},
             {&zk::COULEUR_BORDURE_BODY, "lightgray"}}};
}

// Searches from start to end because the table is not sorted by identifier throughout (114 stands
// before 113), so a binary search could miss an entry. Returns null for an unknown identifier;
// otherwise the pointer is into the constant table and stays valid for the whole run. The cost
// matters little, as couleur comes here only when the index has no answer.
const TCouleurIntegree *couleurIntegree(int aIdentifiant)
{
    for (const TCouleurIntegree &c : COULEURS_INTEGREES)
        if (c.identifiant == aIdentifiant)
            return &c;
    return nullptr;
}

} // namespace

// Gives the constant table itself, untouched by what a user changes or a file brings; the
// reference can be kept.
const std::array<TCouleurIntegree, NOMBRE_COULEURS_APPLICATION> &couleursIntegrees()
{
    return COULEURS_INTEGREES;
}

// Starts with the complete built-in table, so that couleur finds each built-in identifier in the
// index without adding anything.
TCouleursApplication::TCouleursApplication() : FListeCouleurs(std::make_unique<zk::TListeParametresCouleurs>())
{
    // The arguments of ajoute are colour, identifier, category, whereas a line of the table gives
    // identifier, category, colour.
    for (const TCouleurIntegree &c : COULEURS_INTEGREES)
        FListeCouleurs->ajoute(c.couleur, c.identifiant, c.categorie);
    reconstruitIndex();
}

// Leaves both list and index empty, which spares filling a list that Read will replace. If couleur
// is called before that, it still answers, adding the built-in colours one by one as they are
// asked for.
TCouleursApplication::TCouleursApplication(TAvantLecture)
    : FListeCouleurs(std::make_unique<zk::TListeParametresCouleurs>())
{
}

TCouleursApplication::~TCouleursApplication() = default;

// Links each numeric identifier to its parameter in the current list. It has to run after any
// replacement of FListeCouleurs, since the index holds plain pointers that would otherwise lead to
// the parameters of the former list. If two parameters carry the same identifier, the later one in
// the list is the one found, because its insertion replaces the earlier.
void TCouleursApplication::reconstruitIndex()
{
    FIndex.clear();
    FIndex.reserve(FListeCouleurs->effectif());
    for (int i = 0; i < FListeCouleurs->effectif(); ++i) {
        zk::TParametreCouleur *parametre = FListeCouleurs->element(i);
        bool ok = false;
        // Identifiers are texts in the list but numbers in the index. With a text that is no
        // integer, ok becomes false and the parameter stays in the list without being reachable
        // through couleur.
        const int identifiant = parametre->identifiant().toInt(&ok);
        // Only the exact decimal text names an identifier ("0101" or " 101" do not).
        if (ok && QString::number(identifiant) == parametre->identifiant())
            FIndex.insert(identifiant, parametre);
    }
}

// Not const, because a missing colour is added on the way. For instance couleur(102) on an empty
// list finds nothing in the index, takes 0x008000 and category 1 from the built-in table, records
// them and returns that colour; the next call gets it from the index. A colour present in the list
// always wins over the built-in one.
zk::TColor TCouleursApplication::couleur(int aIdentifiant)
{
    if (zk::TParametreCouleur *parametre = FIndex.value(aIdentifiant, nullptr))
        return parametre->couleur();
    // A table read from an older file: the colour comes back from the built-ins.
    const TCouleurIntegree *integree = couleurIntegree(aIdentifiant);
    // An identifier that is neither in the index nor in the table, such as 999, is an error of the
    // caller. The check must stay before the next line, which reads through the pointer.
    zk::Assert(integree != nullptr, QStringLiteral("Couleur d'identifiant %1 inconnue").arg(aIdentifiant));
    // The colour joins the list itself, and so belongs to what Write later hands to the stream.
    zk::TParametreCouleur *ajoute = FListeCouleurs->ajoute(integree->couleur, aIdentifiant, integree->categorie);
    // Without this insertion each further call for the same identifier would miss the index and
    // add one more parameter to the list.
    FIndex.insert(aIdentifiant, ajoute);
    return ajoute->couleur();
}

// Acts on the list only: the panel colours and the HTML texts are not set here. The index is not
// rebuilt, so the method relies on the list resetting its parameters in place and keeping the same
// objects.
void TCouleursApplication::valeursParDefaut()
{
    FListeCouleurs->valeursParDefaut();
}

// aCategorie is the second figure of a line of the built-in table, from 1 to 11. The index is left
// as it is, under the same condition as above.
void TCouleursApplication::valeursParDefaut(int aCategorie)
{
    FListeCouleurs->valeursParDefaut(aCategorie);
}

// Takes the fields in the order in which Write puts them: the list, three integers, then eight
// texts. The values wait in local variables until the last text has been read, so an exception
// thrown by the stream on the way leaves the former list, its index and the globals as they were.
void TCouleursApplication::Read(zk::IReadFlow &flux)
{
    ZK_TRACE_ROUTINE("TCouleursApplication.Read");
    // Everything is read before anything is replaced.
    auto liste = std::make_unique<zk::TListeParametresCouleurs>();
    liste->Read(flux);
    // These three reads are told apart by their order alone: main panel, bottom panel, body.
    // Swapping two of them would exchange the colours without any error.
    const zk::TColor panneauPrincipal = zk::lireEntier32Parametre(flux, "ReadInteger");
    const zk::TColor panneauBas = zk::lireEntier32Parametre(flux, "ReadInteger");
    const zk::TColor body = zk::lireEntier32Parametre(flux, "ReadInteger");
    const std::array<TTexteCouleur, 8> textes = textesCouleurs();
    std::array<QString, 8> lus;
    // The same i selects the text read and its entry in textes, so both arrays must keep the same
    // length and order.
    for (std::size_t i = 0; i < lus.size(); ++i) {
        lus[i] = flux.ReadString();
        // The texts go into the style sheets of the HTML panels.
        if (!zk::estCouleurHTMLAcceptee(lus[i])) {
            // The trace gives the default that is used instead, not the text that was refused.
            ZK_TRACE(QStringLiteral("Couleur HTML refusée, remplacée par sa valeur par défaut \"%1\"")
                         .arg(QString::fromLatin1(textes[i].parDefaut)));
            // A refused text does not stop the reading: it has already been taken from the stream,
            // so the following ones stay in step. At i = 7, for example, a refused border colour
            // becomes "lightgray".
            lus[i] = QString::fromLatin1(textes[i].parDefaut);
        }
    }

    // From here on the new values take effect. The move destroys the former list, so the pointers
    // in the index are no longer usable until the next line has rebuilt it.
    FListeCouleurs = std::move(liste);
    reconstruitIndex();
    // These globals are common to all objects of this class: the last Read decides their values
    // for the whole program.
    zk::COULEUR_PANNEAU_PRINCIPAL = panneauPrincipal;
    zk::COULEUR_PANNEAU_BAS = panneauBas;
    zk::COULEUR_BODY = body;
    // Stores through the pointers, hence straight into the zk variables; each text is by now
    // either accepted or replaced by its default.
    for (std::size_t i = 0; i < lus.size(); ++i)
        *textes[i].variable = lus[i];
}

// Only the list comes from the object. The integers and the texts are the values that the zk
// globals have at this moment, including changes made elsewhere since the last Read. Any change of
// order or number here has to be made in Read as well.
void TCouleursApplication::Write(zk::IWriteFlow &flux) const
{
    FListeCouleurs->Write(flux);
    flux.WriteInteger(zk::COULEUR_PANNEAU_PRINCIPAL);
    flux.WriteInteger(zk::COULEUR_PANNEAU_BAS);
    flux.WriteInteger(zk::COULEUR_BODY);
    // The returned array is a temporary that the loop keeps alive until its end. The texts are
    // written without the check made by Read, which will test them when they come back.
    for (const TTexteCouleur &texte : textesCouleurs())
        flux.WriteString(*texte.variable);
}

} // namespace thrx
