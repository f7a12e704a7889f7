#pragma once
// An HTML panel: a QTextBrowser fed with the lines and the style sheet the HTML panel
// builder generates. A button of the panel is drawn as a link "hrx:<routine>" and a click
// runs the routine registered under that name; a disabled button (class "btn_desactive", or
// no routine) is drawn without a link.
// Other links open only for http, https and mailto; anything else is ignored and traced.
// Qt's rich text draws HTML 4 with a subset of CSS: the generated markup keeps its form and
// the panel shows the nearest look Qt can draw (tables for alerts and button rows).
#include <QIcon>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <map>
#include <vector>

namespace zk {

class THtPanel : public QTextBrowser
{
    Q_OBJECT
public:
    static constexpr const char *SCHEMA_ROUTINE = "hrx";

    explicit THtPanel(QWidget *parent = nullptr);

    void setHtmlLignes(const QStringList &aLignes);
    const QStringList &htmlLignes() const { return FHtml; }
    void setCssLignes(const QStringList &aLignes);
    const QStringList &cssLignes() const { return FCss; }
    void setCouleurFond(const QColor &aCouleur);
    void setMarge(int aMarge);
    void setHauteurAutomatique(bool aAuto);
    // The automatic height stops there: past it the text scrolls inside the panel.
    void setHauteurMaximale(int aHauteur);
    void setMiseAEchelleAutorisee(bool aAutorisee) { FMiseAEchelleAutorisee = aAutorisee; }
    // Images addressed by index in <img src="N">.
    void setImages(std::vector<QIcon> aImages);
    // Buttons of a button container laid out in rows of at most that many (0: one row),
    // where a browser would wrap them at the panel's width.
    void setBoutonsParRangee(int aNombre);
    // Percentage applied to the font sizes of the style sheet (100: none).
    void setEchelle(int aPourcentage);
    int echelle() const { return FEchelle; }

    void ajouteRoutine(const QString &aNom, std::function<void()> aRoutine);
    // Runs the named routine; false when the panel has none of that name.
    bool appelleRoutine(const QString &aNom);
    // Enables or disables the button of that id (its class "btn" or "btn_desactive").
    void setBoutonActive(const QString &aIdBouton, bool aActive);

    // Opens the http, https and mailto links; replaceable (tests).
    void setOuvreurLiens(std::function<void(const QUrl &)> aOuvreur) { FOuvreurLiens = std::move(aOuvreur); }

    // Lays the document out again and repaints it.
    void rafraichit();

    // The markup Qt draws for the generated markup (aBoutonsParRangee as above).
    static QString versHtmlQt(const QString &aHtml, int aBoutonsParRangee = 0);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    void suitLien(const QUrl &aUrl);
    void ajusteHauteur();

    QStringList FHtml;
    QStringList FCss;
    std::map<QString, std::function<void()>> FRoutines;
    std::vector<QIcon> FImages;
    std::function<void(const QUrl &)> FOuvreurLiens;
    int FEchelle = 100;
    int FBoutonsParRangee = 0;
    bool FHauteurAutomatique = false;
    int FHauteurMaximale = QWIDGETSIZE_MAX;
    bool FMiseAEchelleAutorisee = false;
};

} // namespace zk
