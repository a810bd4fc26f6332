-- Demo rows of the bank and layout screens, after demo-data.sql: a bank registered
-- but not yet enabled (no page layout), and a matrix layout at eight lines per inch.
INSERT INTO BANCOS (BANCO, SIGLA, NOME, DTINIC, CONVENIO)
VALUES ('748', 'COOPERATIVA', 'BANCO COOPERATIVO DO VALE', TIMESTAMP '2023-08-01 00:00:00', NULL);

INSERT INTO CHEQUE_PERSONALIZADO (BANCO, QTDL, QTDC, LPP, VLA, VLB, VL1A, VL1B, VL2A, VL2B,
                                  FAVORA, FAVORB, CIDADEA, CIDADEB, DIAA, DIAB, MESA, MESB,
                                  ANOA, ANOB, DATAA, DATAB)
VALUES ('104', 24, 80, 'Oito', 3, 60, 5, 14, 7, 3, 9, 5, 12, 30, 12, 44, 12, 50, 12, 66, 1, 2);
