#pragma once
// Stateless helpers over time bars.
namespace thrx {

class TBarrette;

class TBarretteAssistant
{
public:
    // The bar overlaps [aDebut, aFin]; spans that only touch do not overlap.
    static bool intersectePlageHoraire(const TBarrette &aBarrette, int aDebut, int aFin);
};

} // namespace thrx
