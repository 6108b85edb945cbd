/*
 * Builds a description of the preview from the facts handed in, one sentence at a time, and joins
 * them into a single text. Size and scale come first, then the outline when known, then what the
 * convexity test allows to be shown. It keeps no state, so equal facts in the same language give
 * equal text.
 */
#include "gui/preview/PreviewDescription.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The translation context of the description's texts.
struct PreviewDescription {
    Q_DECLARE_TR_FUNCTIONS(PreviewDescription)
};

QString ScaleInWords(PreviewScale scale)
{
    const std::string label = scale.label();
    return label.empty() ? QString::fromUtf8("1×") : QString::fromStdString(label);
}

}  // namespace

QString DescribePreview(const PreviewFacts& facts)
{
    QStringList sentences;
    // Each arg() fills the lowest marker left; the scale's text goes in last, so nothing in it can
    // be taken for a marker.
    sentences << PreviewDescription::tr(
                     "Počet vrcholů: %1. Šířka: %2, výška: %3 (v jednotkách souřadnic). Měřítko: %4.")
                     .arg(facts.vertices)
                     .arg(facts.width)
                     .arg(facts.height)
                     .arg(ScaleInWords(facts.scale));
    // An unset value means not known, so the sentence is left out rather than guessed.
    if (facts.simpleOutline)
        sentences << (*facts.simpleOutline ? PreviewDescription::tr("Obrys sám sebe neprotíná.")
                                           : PreviewDescription::tr("Obrys sám sebe protíná."));
    // The toggles work only after the convexity test passed, so before it nothing more is drawn.
    if (!facts.convex) {
        sentences << PreviewDescription::tr("Osy a rozdělení na trojúhelníky nejsou zobrazeny.");
    } else if (!*facts.convex) {
        sentences << PreviewDescription::tr(
            "Plochar neprošel testem konvexnosti: osy a rozdělení na trojúhelníky nelze zobrazit.");
    } else {
        // Only here do the toggles count, each with its own sentence: with a known outline, five
        // in all.
        sentences << PreviewDescription::tr("Plochar prošel testem konvexnosti.");
        sentences << (facts.toggles.axes ? PreviewDescription::tr("Osy jsou zobrazeny.")
                                         : PreviewDescription::tr("Osy nejsou zobrazeny."));
        sentences << (facts.toggles.fan ? PreviewDescription::tr("Rozdělení na trojúhelníky je zobrazeno.")
                                        : PreviewDescription::tr("Rozdělení na trojúhelníky není zobrazeno."));
    }
    return sentences.join(' ');
}
