-- Rows of the bank and layout screens' tests (after fixture.sql):
--   BANCOS '748' 'COOPERATIVA' without a page layout
--   BANCOS '033' 'LITORAL' with a page layout of its own page size (80 x 180, spacing 6)
--          and a personalised layout without a line spacing (LPP NULL)
INSERT INTO BANCOS (BANCO, SIGLA, NOME, DTINIC, CONVENIO)
VALUES ('748', 'COOPERATIVA', 'BANCO COOPERATIVO DO VALE', NULL, NULL);
INSERT INTO BANCOS (BANCO, SIGLA, NOME, DTINIC, CONVENIO)
VALUES ('033', 'LITORAL', 'BANCO DO LITORAL S.A.', TIMESTAMP '2022-05-02 00:00:00', 3303);

INSERT INTO LAYOUT_CHEQUE (BANCO, NOME, TOP1, LEFT1, TOP2, LEFT2, TOP3, LEFT3, TOP4, LEFT4,
                           TOP5, LEFT5, TOP6, LEFT6, TOP7, LEFT7, PAGEH, PAGEW, ESPACAOEXTENSO)
VALUES ('033', 'LITORAL', 3, 140, 12, 30, 22, 14, 31, 85, 31, 110, 31, 125, 31, 160, 80, 180, 6);

INSERT INTO CHEQUE_PERSONALIZADO (BANCO, QTDL, QTDC, LPP, VLA, VLB, VL1A, VL1B, VL2A, VL2B,
                                  FAVORA, FAVORB, CIDADEA, CIDADEB, DIAA, DIAB, MESA, MESB,
                                  ANOA, ANOB, DATAA, DATAB)
VALUES ('033', 12, 60, NULL, 1, 40, 3, 5, 4, 2, 6, 3, 8, 20, 8, 32, 8, 37, 8, 52, 10, 1);
