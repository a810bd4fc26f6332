#pragma once

namespace kivo {

class DocumentLoading;

// Loads a commitment (empenho) or one of its parcels into the issuing screen.
class CommitmentLoader {
public:
    explicit CommitmentLoader(DocumentLoading &loading) : m_loading(loading) {}

    // The user typed in the number field.
    void numberTyped() { m_typed = true; }
    // The bank field took the focus: the number is read again when it is left.
    void bankEntered() { m_chosenInLookup = false; }

    // Leaving the number field: one commitment without parcels loads at once; several, or
    // one with parcels, open the lookup.
    void numberLeft();
    // Leaving the parcel field: the parcel's net value becomes the cheque's.
    void parcelLeft();
    // The lookup of commitments and their parcels.
    void lookup();

private:
    DocumentLoading &m_loading;
    // A parcel was chosen in the lookup: leaving the number does not read it again until the
    // bank field had the focus.
    bool m_chosenInLookup = false;
    // The number was typed since it was last read: leaving the field unchanged (after a
    // print, after "Empenho não Encontrado") reads nothing again.
    bool m_typed = false;
};

} // namespace kivo
