-- Amounts whose words need a third line of 50 characters, and a payee as long as the
-- suite keeps one. Keys apart from the other fixtures.
--
--   DESFOR   1800 'Consórcio Intermunicipal de Saúde do Vale do Ribeira - Cisvr'
--              (60 characters, mixed case)
--   DESPES   PKEMP 1800 = commitment 18, two parcels, product NULL, to creditor 1800:
--              parcel 1: 1.777.777,77 with DESCO, ANULA and VAPAG NULL (its words take
--                103 characters: "UM MILHÃO, ... REAIS E SETENTA E SETE CENTAVOS")
--              parcel 2: 777.777.777,77 - 0,00 deducted (129 characters of words)
--            PKEMP 1900 = commitment 19, no parcels, 2.500,00 to creditor 1800

INSERT INTO DESFOR (CODIF, NOME) VALUES (1800, 'Consórcio Intermunicipal de Saúde do Vale do Ribeira - Cisvr');

INSERT INTO DESPES (PKEMP, NEMPG, SUBEM, TPEM, PROC, FICHA, DATAE, VADEM, VAPAG, CATEC,
                    CODIF, PRODU, DESCO, ANULA)
VALUES (1800, 18, 2, 'G', '01800', 10, DATE '2024-03-04', 779555555.54, NULL, '4.4.90.51.00',
        1800, NULL, NULL, NULL);
INSERT INTO DESPES (PKEMP, NEMPG, SUBEM, TPEM, PROC, FICHA, DATAE, VADEM, VAPAG, CATEC,
                    CODIF, PRODU, DESCO, ANULA)
VALUES (1900, 19, 0, 'O', '01900', 10, DATE '2024-03-06', 2500.00, 0.00, '3.3.90.39.00',
        1800, 'Consultas especializadas', 0.00, 0.00);

INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, NUMSUBA, ANULA, VENCI, DATAE, VADEM, DTPAG, VAPAG, DESCO)
VALUES (1800, 1, NULL, NULL, NULL, DATE '2024-03-20', DATE '2024-03-04', 1777777.77, NULL, NULL, NULL);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, NUMSUBA, ANULA, VENCI, DATAE, VADEM, DTPAG, VAPAG, DESCO)
VALUES (1800, 2, 18, NULL, 0.00, DATE '2024-04-20', DATE '2024-03-04', 777777777.77, NULL, 0.00, 0.00);
