#pragma once
// A file or folder descriptor of the system, closed with its holder.
namespace zk {

class TDescripteur
{
public:
    TDescripteur() = default;
    explicit TDescripteur(int aDescripteur) : FDescripteur(aDescripteur) {}
    TDescripteur(TDescripteur &&aAutre) noexcept;
    TDescripteur &operator=(TDescripteur &&aAutre) noexcept;
    TDescripteur(const TDescripteur &) = delete;
    TDescripteur &operator=(const TDescripteur &) = delete;
    ~TDescripteur();

    int get() const { return FDescripteur; }
    bool estOuvert() const { return FDescripteur >= 0; }

private:
    int FDescripteur = -1;
};

} // namespace zk
